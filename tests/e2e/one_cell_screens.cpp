// Screens that differ from the one before in a single cell, as a spinner's
// steps do, and then in that cell and one more: the spinner's cell goes back
// to what the first screen had. Shown key by key; ends with status 0.
#include <utility>

#include "terminal_backend/terminal_session.h"
#include "text_screen/console_device.h"

namespace {

Screen With(char spinner, char corner) {
  Screen screen;
  screen.At(40, 24).Char = static_cast<uint8_t>(spinner);
  screen.At(1, 1).Char = static_cast<uint8_t>(corner);
  return screen;
}

ProgramStop SpinnerThenBack(ConsoleDevice& device) {
  for (const auto& [spinner, corner] : {std::pair{'|', 'a'}, {'/', 'a'}, {'-', 'a'}, {'|', 'b'}}) {
    device.Show(With(spinner, corner), EveryRowWritten);
    if (!device.ReadKey()) return {1, ""};
  }
  return {0, ""};
}

}  // namespace

int main() { return RunInTerminal(SpinnerThenBack); }
