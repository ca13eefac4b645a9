#pragma once

#include <string>
#include <string_view>
#include <vector>

// Greedy wrapping at blanks into lines of at most width characters; a word
// longer than a line is cut where it must be, and a line end ends a line.
std::vector<std::string> WrappedAtBlanks(std::string_view text, size_t width);
