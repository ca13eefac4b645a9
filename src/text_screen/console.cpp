#include "text_screen/console.h"

#include <utility>

#include "runtime/break_flags.h"
#include "runtime/program_stop.h"

Cell& Console::CursorCell() {
  return display_.At(Active().Left + display_.CursorColumn - 1, Active().Top + display_.CursorRow - 1);
}

void Console::MarkWritten(int top, int bottom) {
  for (int row = top; row <= bottom; ++row) rows_written_ |= 1u << (row - 1);
}

void Console::ScrollWindowUp() {
  const Window& w = Active();
  MarkWritten(w.Top, w.Bottom);
  for (int row = w.Top; row < w.Bottom; ++row)
    for (int column = w.Left; column <= w.Right; ++column)
      display_.At(column, row) = display_.At(column, row + 1);
  for (int column = w.Left; column <= w.Right; ++column) display_.At(column, w.Bottom) = {' ', TextAttribute};
}

void Console::LineFeed() {
  if (display_.CursorRow < Active().Height())
    ++display_.CursorRow;
  else
    ScrollWindowUp();
}

// The cell-level effect of one byte, without the break check.
void Console::WriteByte(uint8_t byte) {
  switch (byte) {
    case 7:
      device_.Bell();
      return;
    case 8:
      if (display_.CursorColumn > 1) --display_.CursorColumn;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      display_.CursorColumn = 1;
      return;
    default:
      CursorCell() = {byte, TextAttribute};
      MarkWritten(Active().Top + display_.CursorRow - 1, Active().Top + display_.CursorRow - 1);
      // Leaving the right column moves on at once, so writing the window's
      // bottom-right cell scrolls before the next character arrives.
      if (display_.CursorColumn < Active().Width()) {
        ++display_.CursorColumn;
      } else {
        display_.CursorColumn = 1;
        LineFeed();
      }
  }
}

Console::Console(ConsoleDevice& device) : device_(device) { ClearBreakState(); }

void Console::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || left > right || right > ScreenColumns) return;
  if (top < 1 || top > bottom || bottom > ScreenRows) return;
  Active() = {left, top, right, bottom};
  display_.CursorColumn = 1;
  display_.CursorRow = 1;
}

void Console::ClearWindow() {
  const Window& w = Active();
  MarkWritten(w.Top, w.Bottom);
  for (int row = w.Top; row <= w.Bottom; ++row)
    for (int column = w.Left; column <= w.Right; ++column) display_.At(column, row) = {' ', TextAttribute};
  display_.CursorColumn = 1;
  display_.CursorRow = 1;
}

void Console::MoveCursor(int column, int row) {
  if (column < 1 || column > Active().Width() || row < 1 || row > Active().Height()) return;
  display_.CursorColumn = column;
  display_.CursorRow = row;
}

void Console::Pause(uint16_t milliseconds) {
  if (milliseconds == 0) return;
  Flush();
  device_.Sleep(milliseconds);
  // A pause ignores the break key until the next write, but a terminating
  // signal should not have to wait for one.
  if (SignalStopRequested()) BreakCheck();
}

bool Console::KeyWaiting() { return device_.KeyReady(); }

bool Console::KeyWithin(uint16_t milliseconds) {
  // As for a key read: the display is brought up to date only for a real
  // wait, not between keys typed ahead.
  if (KeyWaiting()) return true;
  Flush();
  const bool ready = device_.WaitKey(milliseconds);
  // As in a pause: a terminating signal need not wait for the next key read.
  if (SignalStopRequested()) BreakCheck();
  return ready;
}

Key Console::NextKey() {
  // Keys typed ahead are taken without bringing the display up to date in
  // between: a paste costs one paint, made when the keys run out.
  if (!device_.KeyReady()) Flush();
  std::optional<Key> key;
  while (!(key = device_.ReadKey())) BreakCheck();
  BreakCheck();
  return *key;
}

void Console::PutChar(uint8_t byte) {
  WriteByte(byte);
  BreakCheck();
}

void Console::PutText(std::string_view text) {
  for (char c : text) PutChar(static_cast<uint8_t>(c));
}

void Console::NewLine() {
  PutChar(13);
  PutChar(10);
}

void Console::Flush() { device_.Show(display_, std::exchange(rows_written_, 0)); }

void Console::BreakCheck() {
  if (const int signalNumber = TakeSignalStop()) StopProgram(128 + signalNumber);
  if (!TakeBreak()) return;
  DiscardWaitingKeys();
  PutChar('^');
  PutChar('C');
  NewLine();
  StopWithMessage(255, "^C");
}

void Console::DiscardWaitingKeys() {
  // A device may go on reporting keys it will no longer give (a stop is
  // pending, the terminal is gone): the discard ends at the first read
  // that gives nothing, whatever the reason.
  while (device_.KeyReady() && device_.ReadKey()) {
  }
}
