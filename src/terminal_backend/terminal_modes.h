#pragma once

#include <termios.h>

// The terminal's modes while the program runs, from those it was found in:
// every byte comes in as typed and unechoed (Ctrl+C, Ctrl+S, Ctrl+Z and
// Enter as 3, 19, 26 and 13), eight bits wide, and output goes out as
// written, so that a line feed moves the cursor down and nothing else.
termios ProgramModes(const termios& found);
