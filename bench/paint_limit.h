#pragma once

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
  // Bytes of one paint of that screen from blank; 0 for a figure never noted.
  double Limit(const std::string& figure);

 private:
  size_t PaintBytes(const std::string& cells);

  std::string painter_;
  std::map<std::string, std::string> screens_;
  std::map<std::string, double> limits_;
};
