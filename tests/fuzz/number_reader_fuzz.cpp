// Typed keys, as the size prompt receives them, through the line editor and
// the number reader. Each input byte is a key code; a 0 takes the next byte
// as its scan code. Nothing typed may end the program except the break key.
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "console/clock.h"
#include "console/console.h"
#include "console/line_editor.h"
#include "console/number_io.h"
#include "console/program_stop.h"
#include "support/fake_device.h"

namespace {

void CheckCursorInsideWindow() {
  const Screen& screen = CurrentScreen();
  if (screen.CursorColumn < 1 || screen.CursorColumn > screen.Active.Width() || screen.CursorRow < 1 ||
      screen.CursorRow > screen.Active.Height())
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FakeClock clock;
  FakeDevice device(clock);
  UseClock(clock);
  StartConsole(device);
  StandardInput = InputLine{};
  PendingIoError = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size)
      device.PressExtended(data[++i]);
    else
      device.Press(data[i]);
  }
  SetWindow(1, 1, 80, 25);
  MoveCursor(42, 12);
  try {
    for (;;) {
      ReadNumberLine();
      PendingIoError = 0;
      CheckCursorInsideWindow();
      if (StandardInput.Length < 2 || StandardInput.Length > LineBufferSize) abort();
      if (StandardInput.Bytes[StandardInput.Length - 2] != 13 || StandardInput.Bytes[StandardInput.Length - 1] != 10)
        abort();
    }
  } catch (const ScriptEnded&) {
  } catch (const ProgramStop& stop) {
    if (stop.Status != 255) {
      fprintf(stderr, "unexpected stop %d: %s\n", stop.Status, stop.Message.c_str());
      abort();
    }
  }
  CheckCursorInsideWindow();
  return 0;
}
