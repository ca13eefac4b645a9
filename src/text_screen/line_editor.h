#pragma once

#include "text_screen/console.h"

#include <optional>
#include <string>

// Cells of the active window set aside for typed text: rows of one width,
// one under the other, from the first cell's column and row.
struct TextField {
  int Column = 1;
  int Row = 1;
  int Width = 1;
  int Rows = 1;
};

// Edits one line of text in the field, starting from the given text, until
// Enter gives it back or Esc gives nothing. A character key adds its
// character and Backspace erases the last one. The cursor waits in the
// field after the last character, so the field holds one character less
// than its cells, and a key beyond that rings the bell instead.
std::optional<std::string> EditLine(Console& console, const TextField& field, std::string text);
