#include "text_screen/console.h"

#include "runtime/break_flags.h"
#include "runtime/program_stop.h"

uint8_t TextAttribute = 0x07;
uint8_t NormalAttribute = 0x07;

namespace {

ConsoleDevice* Device = nullptr;
Screen Display;
uint8_t PendingSecondCode = 0;

Window& Active() { return Display.Active; }

Cell& CursorCell() {
  return Display.At(Active().Left + Display.CursorColumn - 1, Active().Top + Display.CursorRow - 1);
}

void ScrollWindowUp() {
  const Window& w = Active();
  for (int row = w.Top; row < w.Bottom; ++row)
    for (int column = w.Left; column <= w.Right; ++column)
      Display.At(column, row) = Display.At(column, row + 1);
  for (int column = w.Left; column <= w.Right; ++column) Display.At(column, w.Bottom) = {' ', TextAttribute};
}

void LineFeed() {
  if (Display.CursorRow < Active().Height())
    ++Display.CursorRow;
  else
    ScrollWindowUp();
}

// The cell-level effect of one byte, without the break check.
void WriteByte(uint8_t byte) {
  switch (byte) {
    case 7:
      Device->Bell();
      return;
    case 8:
      if (Display.CursorColumn > 1) --Display.CursorColumn;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      Display.CursorColumn = 1;
      return;
    default:
      CursorCell() = {byte, TextAttribute};
      // Leaving the right column moves on at once, so writing the window's
      // bottom-right cell scrolls before the next character arrives.
      if (Display.CursorColumn < Active().Width()) {
        ++Display.CursorColumn;
      } else {
        Display.CursorColumn = 1;
        LineFeed();
      }
  }
}

}  // namespace

void StartConsole(ConsoleDevice& device) {
  Device = &device;
  Display = Screen{};
  // A terminal cannot report the attribute under its cursor: plain grey on black.
  NormalAttribute = 0x07;
  TextAttribute = NormalAttribute;
  PendingSecondCode = 0;
  ClearBreakState();
}

void SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || left > right || right > ScreenColumns) return;
  if (top < 1 || top > bottom || bottom > ScreenRows) return;
  Active() = {left, top, right, bottom};
  Display.CursorColumn = 1;
  Display.CursorRow = 1;
}

void ClearWindow() {
  const Window& w = Active();
  for (int row = w.Top; row <= w.Bottom; ++row)
    for (int column = w.Left; column <= w.Right; ++column) Display.At(column, row) = {' ', TextAttribute};
  Display.CursorColumn = 1;
  Display.CursorRow = 1;
}

void MoveCursor(int column, int row) {
  if (column < 1 || column > Active().Width() || row < 1 || row > Active().Height()) return;
  Display.CursorColumn = column;
  Display.CursorRow = row;
}

int CursorColumn() { return Display.CursorColumn; }

void DimText() { TextAttribute &= 0xF7; }
void BrightText() { TextAttribute |= 0x08; }
void NormalText() { TextAttribute = NormalAttribute; }

void Pause(uint16_t milliseconds) {
  if (milliseconds == 0) return;
  FlushConsole();
  Device->Sleep(milliseconds);
  // A pause ignores the break key until the next write, but a terminating
  // signal should not have to wait for one.
  if (SignalStopRequested()) BreakCheck();
}

bool KeyWaiting() { return PendingSecondCode != 0 || Device->KeyReady(); }

bool KeyWithin(uint16_t milliseconds) {
  // As for a key read: the display is brought up to date only for a real
  // wait, not between keys typed ahead.
  if (KeyWaiting()) return true;
  FlushConsole();
  const bool ready = Device->WaitKey(milliseconds);
  // As in a pause: a terminating signal need not wait for the next key read.
  if (SignalStopRequested()) BreakCheck();
  return ready;
}

uint8_t NextKey() {
  uint8_t code;
  if (PendingSecondCode != 0) {
    code = PendingSecondCode;
    PendingSecondCode = 0;
  } else {
    // Keys typed ahead are taken without bringing the display up to date in
    // between: a paste costs one paint, made when the keys run out.
    if (!Device->KeyReady()) FlushConsole();
    std::optional<DeviceKey> key;
    while (!(key = Device->ReadKey())) BreakCheck();
    code = key->Code;
    // The scan code waits for whoever reads the next key, which need not be
    // the caller that took the leading 0.
    if (code == 0) PendingSecondCode = key->Scan;
  }
  BreakCheck();
  return code;
}

void PutChar(uint8_t byte) {
  WriteByte(byte);
  BreakCheck();
}

void PutText(std::string_view text) {
  for (char c : text) PutChar(static_cast<uint8_t>(c));
}

void NewLine() {
  PutChar(13);
  PutChar(10);
}

void FlushConsole() {
  if (Device) Device->Show(Display);
}

void DiscardPendingSecondCode() { PendingSecondCode = 0; }

void BreakCheck() {
  if (const int signalNumber = TakeSignalStop()) StopProgram(128 + signalNumber);
  if (!TakeBreak()) return;
  DiscardWaitingKeys();
  PutChar('^');
  PutChar('C');
  NewLine();
  StopWithMessage(255, "^C");
}

void DiscardWaitingKeys() {
  DiscardPendingSecondCode();
  // A device may go on reporting keys it will no longer give (a stop is
  // pending, the terminal is gone): the discard ends at the first read
  // that gives nothing, whatever the reason.
  while (Device->KeyReady() && Device->ReadKey()) {
  }
}

const Screen& CurrentScreen() { return Display; }
