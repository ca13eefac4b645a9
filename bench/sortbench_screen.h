#pragma once

#include <string>
#include <utility>

#include "pty_terminal.h"

// What the benchmark reads off sortbench's screen.

// The main menu, complete once the cursor has come to rest on the box
// corner, the last thing an update does.
inline bool MainMenuComplete(const PtyTerminal& terminal) {
  return terminal.Text(5, 17, 6) == "Főmenü" && terminal.Text(11, 11, 4) == "Vége" &&
         terminal.Cursor() == std::pair{10, 5};
}

// The step menu's title, centred over a box as wide as the longest method's name.
inline bool StepMenuShown(const PtyTerminal& terminal) {
  return terminal.Row(5).find("Lépésenként") != std::string::npos;
}

// The comparison page's verdict row, which stands lower the more methods
// the page lists; 0 until the verdict is shown.
inline int VerdictRow(const PtyTerminal& terminal) {
  for (int row = 2; row <= 23; ++row)
    if (terminal.Row(row).find("Legkevesebb") != std::string::npos) return row;
  return 0;
}

inline bool SpinnerTurning(const PtyTerminal& terminal) {
  const char32_t c = terminal.Char(40, 24);
  return c == U'|' || c == U'/' || c == U'-' || c == U'\\';
}
