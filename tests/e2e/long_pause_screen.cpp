// A pause far longer than any page makes: a word on the screen, then a
// minute's sleep, ended early only by what ends the program. Gives 128 + n
// for the signal that cut it short, 0 when it ran out.
#include <string_view>

#include "runtime/break_flags.h"
#include "terminal_backend/terminal_session.h"
#include "text_screen/console_device.h"

namespace {

ProgramStop PauseAMinute(ConsoleDevice& device) {
  Screen screen;
  constexpr std::string_view Word = "pausing";
  for (size_t i = 0; i < Word.size(); ++i) screen.At(static_cast<int>(i) + 1, 1).Char = static_cast<uint8_t>(Word[i]);
  device.Show(screen, EveryRowWritten);
  device.Sleep(60'000);
  if (const int signalNumber = TakeSignalStop()) return {128 + signalNumber, ""};
  return {0, ""};
}

}  // namespace

int main() { return RunInTerminal(PauseAMinute); }
