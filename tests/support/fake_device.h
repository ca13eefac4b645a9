#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/console_device.h"

// Thrown when the program asks for a key that the script does not have:
// the scenario is over, and the screen can be read as it stands.
struct ScriptEnded {};

// A clock that moves only when told to, or when the program pauses.
class FakeClock final : public Clock {
 public:
  void Set(int hour, int minute, int second, int hundredths);
  void Advance(uint64_t milliseconds);
  uint64_t Milliseconds() const { return milliseconds_; }
  TimeOfDay Now() override;

 private:
  uint64_t milliseconds_ = 12 * 3600 * 1000;  // since midnight
};

// Scripted keys and a record of what the console asked of its display.
class FakeDevice final : public ConsoleDevice {
 public:
  explicit FakeDevice(FakeClock& clock) : clock_(clock) {}

  void Type(std::string_view bytes);  // each byte as a character code
  void Press(uint8_t code);
  void PressExtended(uint8_t scan);
  void PressBreak();  // Ctrl+C
  size_t KeysLeft() const { return keys_.size(); }

  // Called with the screen each time the console flushes it.
  std::function<void(const Screen&)> OnShow;
  int Shows = 0;
  int Bells = 0;
  uint64_t SleptMilliseconds = 0;

  void Show(const Screen& screen) override;
  void Bell() override { ++Bells; }
  bool KeyReady() override;
  std::optional<DeviceKey> ReadKey() override;
  void Sleep(uint16_t milliseconds) override;

 private:
  // Ends a scenario that waits without a key for longer than any page would.
  static constexpr uint64_t MaxIdleMilliseconds = 60'000;

  void NoteBreakKey();

  FakeClock& clock_;
  std::deque<DeviceKey> keys_;
  uint64_t idle_ = 0;
};
