#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pty_terminal.h"

// The byte figures' yardstick: what the same terminal backend writes to
// paint a figure's final screen once onto a blank terminal.
class PaintLimits {
 public:
  explicit PaintLimits(std::string painter) : painter_(std::move(painter)) {}

  // Remembers the screen a figure ended on.
  void Note(const std::string& figure, const PtyTerminal& terminal);
  // The same with only some cells kept, the rest blank, for a figure whose
  // yardstick is a part of the screen; a kept cell may be made bright, or
  // be one that must be written even when blank: it is painted as a dot,
  // which costs what writing the blank costs.
  enum class Keep { No, AsShown, Bright, Written };
  void NoteOnly(const std::string& figure, const PtyTerminal& terminal,
                const std::function<Keep(int column, int row)>& keep);
  // Bytes of one paint of that screen from blank; 0 for a figure never noted.
  double Limit(const std::string& figure);

 private:
  size_t PaintBytes(const std::string& cells);

  std::string painter_;
  std::map<std::string, std::string> screens_;
  std::map<std::string, double> limits_;
};
