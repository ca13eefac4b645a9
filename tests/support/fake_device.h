#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/time_of_day.h"
#include "text_screen/console.h"
#include "text_screen/console_device.h"

// Thrown when the program asks for a key that the script does not have:
// the scenario is over, and the screen can be read as it stands.
struct ScriptEnded {};

// A time of day that moves only when told to, or when the program pauses.
class FakeTimeOfDayClock final : public TimeOfDayClock {
 public:
  void Set(int hour, int minute, int second, int hundredths);
  void Advance(uint64_t milliseconds);
  uint64_t Milliseconds() const { return milliseconds_; }
  TimeOfDay Now() override;

 private:
  uint64_t milliseconds_ = 12 * 3600 * 1000;  // since midnight
};

// Scripted keys and a record of what the console asked of its display.
// Keys are typed ahead unless the script pauses: then the program finds no
// key waiting and has to wait for the next one, as for a user who stopped.
class FakeDevice final : public ConsoleDevice {
 public:
  explicit FakeDevice(FakeTimeOfDayClock& clock) : clock_(clock) {}

  void Type(std::string_view bytes);  // each byte as a character code
  void Press(uint8_t code);
  void Press(Key key);
  void PressExtended(uint8_t scan);
  void PressBreak();  // Ctrl+C
  // The next key comes only once the program waits for it.
  void PauseTyping() { typing_paused_ = true; }
  size_t KeysLeft() const { return keys_.size(); }

  // Called with the screen each time the console flushes it.
  std::function<void(const Screen&)> OnShow;
  // Called as each key is taken, when the console's screen is what the keys
  // before it made of it, shown or not.
  std::function<void()> OnReadKey;
  // What the display shows: the screen as last handed over.
  const Screen& Shown() const { return shown_; }
  // Waits (a key read with none typed ahead, a sleep, the script's end)
  // that found the display behind the screen of the console watched.
  int StaleWaits = 0;
  void Watch(const Console& console) { watched_ = &console; }
  int Bells = 0;
  uint64_t SleptMilliseconds = 0;

  // Also holds the console to its word: a row it did not mark as written
  // must be as last shown, or the terminal would never show the change.
  void Show(const Screen& screen, uint32_t rowsWritten) override;
  void Bell() override { ++Bells; }
  bool KeyReady() override;
  std::optional<Key> ReadKey() override;
  void Sleep(uint16_t milliseconds) override;
  // A key typed ahead or later answers at once; otherwise the whole time
  // passes on the clock. It never ends a scenario: a wait with a timeout
  // always returns.
  bool WaitKey(uint16_t milliseconds) override;
  uint64_t KeyWaitMilliseconds = 0;  // waited in WaitKey without a key

 private:
  const Console* watched_ = nullptr;
  // Ends a scenario that waits without a key for longer than any page would.
  static constexpr uint64_t MaxIdleMilliseconds = 60'000;

  struct ScriptedKey {
    Key Pressed;
    bool TypedLater = false;  // not there until the program waits for it
  };

  void NoteBreakKey();
  void NoteWait();

  FakeTimeOfDayClock& clock_;
  std::deque<ScriptedKey> keys_;
  bool typing_paused_ = false;
  Screen shown_;
  uint64_t idle_ = 0;
};
