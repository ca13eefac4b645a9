#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "runtime/short_text.h"

// What F1 shows under an item's help number: a few short lines, in the
// help box below the number.
constexpr int HelpLineCount = 7;
constexpr int HelpLineWidth = 44;

struct HelpText {
  int LineCount = 0;
  std::array<ShortText, HelpLineCount> Lines{};
};

// Lines written as they read, in UTF-8; too many or too long a line does not
// compile, so every text fits its box.
consteval HelpText Help(std::initializer_list<std::string_view> lines) {
  if (lines.size() > HelpLineCount) throw "more lines than the help box has";
  HelpText help;
  for (std::string_view line : lines) {
    help.Lines[help.LineCount] = Cp437Text(line);
    if (help.Lines[help.LineCount].Length > HelpLineWidth) throw "a line wider than the help box";
    ++help.LineCount;
  }
  return help;
}
