#pragma once

#include <cstdint>
#include <string_view>

#include "text_screen/console_device.h"
#include "text_screen/screen.h"

// The text console: an 80 by 25 screen model with a window, a cursor and a
// current attribute, the keyboard with its pending second code, and pauses.
// All of it is shown through the device given to StartConsole.

extern uint8_t TextAttribute;
extern uint8_t NormalAttribute;

// Binds the console to a device and puts it in its start-up state: a blank
// screen, the whole screen as window, nothing pending, the break mark clear.
void StartConsole(ConsoleDevice& device);

void SetWindow(int left, int top, int right, int bottom);
void ClearWindow();
void MoveCursor(int column, int row);
int CursorColumn();
void DimText();
void BrightText();
void NormalText();
void Pause(uint16_t milliseconds);
bool KeyWaiting();
// Waits up to the given time for a key, without taking it: true as soon as
// one is waiting, false when the time has passed without one.
bool KeyWithin(uint16_t milliseconds);
uint8_t NextKey();
void PutChar(uint8_t byte);
void PutText(std::string_view text);
void NewLine();

// Hands the current screen to the device: the point where output is flushed.
void FlushConsole();

// Forgets the scan code left by an extended key whose 0 has been read.
void DiscardPendingSecondCode();

// Run at the end of every key read and every write: acts on a break mark
// ("^C", a line end, status 255) or on a terminating signal (128 + signal).
void BreakCheck();

// Drops the pending second code and every key the device still gives.
void DiscardWaitingKeys();

// What the screen shows now, for the display and for tests.
const Screen& CurrentScreen();
