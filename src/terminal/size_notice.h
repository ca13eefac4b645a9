#pragma once

#include <string>
#include <vector>

// The notice shown instead of the screen while the terminal is smaller than
// it: code page 437 lines that fit the terminal, wrapped at blanks, so that
// the size needed and the size now stay readable down to 20 by 3.
std::vector<std::string> SizeNoticeLines(int columns, int rows);
