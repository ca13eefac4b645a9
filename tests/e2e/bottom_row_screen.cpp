// A screen that no page of the program draws: something on the bottom row.
// Shows it until a key, then the same screen with the bottom row blank
// until another key, and ends with status 0.
#include <string_view>

#include "terminal_backend/terminal_session.h"
#include "text_screen/console_device.h"

namespace {

Screen WithBottomRow(bool shown) {
  Screen screen;
  constexpr std::string_view Top = "top row", Bottom = "bottom row";
  for (size_t i = 0; i < Top.size(); ++i) screen.At(static_cast<int>(i) + 1, 1).Char = static_cast<uint8_t>(Top[i]);
  if (shown)
    for (size_t i = 0; i < Bottom.size(); ++i)
      screen.At(static_cast<int>(i) + 71, ScreenRows).Char = static_cast<uint8_t>(Bottom[i]);
  return screen;
}

ProgramStop BottomRowThenNone(ConsoleDevice& device) {
  for (bool shown : {true, false}) {
    device.Show(WithBottomRow(shown), EveryRowWritten);
    if (!device.ReadKey()) return {1, ""};
  }
  return {0, ""};
}

}  // namespace

int main() { return RunInTerminal(BottomRowThenNone); }
