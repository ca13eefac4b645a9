// A stand-in start-up until the menus exist: a frame, Hungarian text, every
// code page 437 glyph, and the codes of the keys typed. Esc ends it.
#include "console/console.h"
#include "console/number_io.h"
#include "console/terminal_session.h"

namespace {

void PutAt(int column, int row, uint8_t byte) {
  MoveCursor(column, row);
  PutChar(byte);
}

ProgramStop ShowConsole(ConsoleDevice& device) {
  try {
    StartConsole(device);
    ClearWindow();
    for (int column = 1; column <= 79; ++column) PutAt(column, 1, 177), PutAt(column, 24, 177);
    for (int row = 2; row <= 23; ++row) PutAt(1, row, 177), PutAt(79, row, 177);
    MoveCursor(3, 2);
    BrightText();
    PutText("Pr\xa2" "ba: \x82 \xa0 \x94 \x93 \x81 \xa1 \xa2 -- billenty\x81k k\xa2" "djai, kil\x82p\x82s: Esc");
    NormalText();
    // Bell, backspace, line feed and carriage return act instead of showing.
    for (int byte = 0; byte < 256; ++byte)
      if (byte != 7 && byte != 8 && byte != 10 && byte != 13)
        PutAt(3 + byte % 32 * 2, 4 + byte / 32, static_cast<uint8_t>(byte));
    SetWindow(3, 14, 77, 22);
    for (uint8_t key; (key = NextKey()) != 27;) PutNumber(key, 4);
    StopProgram(0);
  } catch (const ProgramStop& stop) {
    return stop;
  }
}

}  // namespace

int main() { return RunInTerminal(ShowConsole); }
