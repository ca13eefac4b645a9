#pragma once

#include <string>
#include <vector>

#include "terminal_backend/frame_painter.h"
#include "text_screen/screen.h"

// The screen as the terminal is to show it, in its top rows: each cell's
// glyph where the locale speaks UTF-8, else the row in ASCII stand-ins,
// each character in the look of the cell it stands for.
void ComposeScreen(const Screen& screen, bool utf8, int rows, Frame& frame);

// Lines of code page 437 text on an otherwise blank frame of the given
// size, the cursor after the last line's end.
void ComposeLines(const std::vector<std::string>& lines, bool utf8, int rows, int columns, Frame& frame);
