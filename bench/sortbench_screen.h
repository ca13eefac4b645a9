#pragma once

#include <utility>

#include "pty_terminal.h"

// What the benchmark reads off sortbench's screen.

// The main menu, complete once the cursor has come to rest on the box
// corner, the last thing an update does.
inline bool MainMenuComplete(const PtyTerminal& terminal) {
  return terminal.Text(5, 17, 6) == "Főmenü" && terminal.Text(11, 11, 4) == "Vége" &&
         terminal.Cursor() == std::pair{10, 5};
}

inline bool SpinnerTurning(const PtyTerminal& terminal) {
  const char32_t c = terminal.Char(40, 24);
  return c == U'|' || c == U'/' || c == U'-' || c == U'\\';
}
