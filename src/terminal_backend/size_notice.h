#pragma once

#include <string>
#include <vector>

#include "text_screen/screen.h"

// The rows a terminal needs to show the screen: 24 while its bottom row
// shows nothing, as on every page, else all 25.
int RowsNeeded(const Screen& screen);

// The notice shown instead of the screen while the terminal is smaller than
// 80 columns by the rows needed: code page 437 lines that fit the terminal,
// wrapped at blanks, so that the size needed and the size now stay readable
// down to 20 by 3.
std::vector<std::string> SizeNoticeLines(int columns, int rows, int rowsNeeded);
