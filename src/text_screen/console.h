#pragma once

#include <cstdint>
#include <string_view>

#include "text_screen/console_device.h"
#include "text_screen/key.h"
#include "text_screen/screen.h"

// The text console: an 80 by 25 screen model with a window, a cursor and a
// current attribute, the keyboard and pauses, all of it shown through the
// device it is made on. One is made for each
// run of the program and handed to whatever writes or reads keys.
class Console {
 public:
  // Starts in the console's start-up state: a blank screen, the whole
  // screen as window, the break mark clear.
  explicit Console(ConsoleDevice& device);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The attribute the next character is written in, and the one NormalText
  // goes back to: grey on black, since a terminal cannot report the
  // attribute under its cursor.
  uint8_t TextAttribute = 0x07;
  uint8_t NormalAttribute = 0x07;

  void SetWindow(int left, int top, int right, int bottom);
  void ClearWindow();
  void MoveCursor(int column, int row);
  int CursorColumn() const { return display_.CursorColumn; }
  void DimText() { TextAttribute &= 0xF7; }
  void BrightText() { TextAttribute |= 0x08; }
  void NormalText() { TextAttribute = NormalAttribute; }
  void Pause(uint16_t milliseconds);
  bool KeyWaiting();
  // Waits up to the given time for a key, without taking it: true as soon as
  // one is waiting, false when the time has passed without one.
  bool KeyWithin(uint16_t milliseconds);
  // Takes the next key, waiting for one if none was typed ahead.
  Key NextKey();
  void PutChar(uint8_t byte);
  void PutText(std::string_view text);
  void NewLine();

  // Hands the current screen to the device: the point where output is flushed.
  void Flush();

  // Run at the end of every key read and every write: acts on a break mark
  // ("^C", a line end, status 255) or on a terminating signal (128 + signal).
  void BreakCheck();

  // Drops every key the device still gives.
  void DiscardWaitingKeys();

  // What the screen shows now, for the display and for tests.
  const Screen& Shown() const { return display_; }

 private:
  Window& Active() { return display_.Active; }
  Cell& CursorCell();
  void MarkWritten(int top, int bottom);
  void ScrollWindowUp();
  void LineFeed();
  void WriteByte(uint8_t byte);

  ConsoleDevice& device_;
  Screen display_;
  uint32_t rows_written_ = EveryRowWritten;  // since the last flush
};
