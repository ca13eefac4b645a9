#pragma once

#include <string>
#include <vector>

#include "terminal_backend/frame_painter.h"
#include "text_screen/screen.h"

// The screen as the terminal is to show it, in its top rows: each cell's
// glyph where the locale speaks UTF-8, else the row in ASCII stand-ins,
// each character in the look of the cell it stands for. Given the screen
// the frame was last composed of, only the rows written since (bit n for
// row n) that differ from it are composed anew: a spinner step touches one
// row, and the rest of the screen and the frame is left cold in memory.
void ComposeScreen(const Screen& screen, const Screen* composed, uint32_t rowsWritten, bool utf8, int rows,
                   Frame& frame);

// Lines of code page 437 text on an otherwise blank frame of the given
// size, the cursor after the last line's end.
void ComposeLines(const std::vector<std::string>& lines, bool utf8, int rows, int columns, Frame& frame);
