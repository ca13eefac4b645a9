#pragma once

#include <string>
#include <vector>

// The parts of text between separators, as std::getline reads them: no
// part after a final separator.
std::vector<std::string> Split(const std::string& text, char separator);
