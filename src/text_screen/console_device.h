#pragma once

#include <cstdint>
#include <optional>

#include "text_screen/key.h"
#include "text_screen/screen.h"

// A Show's rowsWritten for a screen with nothing known about it.
constexpr uint32_t EveryRowWritten = ~0u;

// What the console needs from whatever shows the screen and supplies keys:
// the terminal in the program, a scripted fake in the tests.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // Brings the display up to date with the screen model. Called whenever
  // the program is about to wait (a key read with none typed ahead, a pause)
  // and at a stop; never per character, nor per key of a burst. Bit n of
  // rowsWritten is set for each row n (0-based) written since the last
  // call; every other row is as it was then, so a spinner step need not
  // have the whole screen looked over.
  virtual void Show(const Screen& screen, uint32_t rowsWritten) = 0;
  virtual void Bell() = 0;

  virtual bool KeyReady() = 0;
  // Waits for a key. Gives nothing when the wait was cut short by a signal
  // that the console's break check has to act on.
  virtual std::optional<Key> ReadKey() = 0;
  // Waits the given time without taking keys; may end early for a signal.
  virtual void Sleep(uint16_t milliseconds) = 0;
  // Waits the given time or until a key is ready, whichever comes first;
  // gives whether one is. Takes no key; may end early for a signal.
  virtual bool WaitKey(uint16_t milliseconds) = 0;
};
