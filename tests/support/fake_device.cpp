#include "support/fake_device.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "runtime/break_flags.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

void FakeTimeOfDayClock::Set(int hour, int minute, int second, int hundredths) {
  const TimeOfDay time{static_cast<uint16_t>(hour), static_cast<uint16_t>(minute), static_cast<uint16_t>(second),
                       static_cast<uint16_t>(hundredths)};
  milliseconds_ = HundredthsSinceMidnight(time) * 10ull;
}

void FakeTimeOfDayClock::Advance(uint64_t milliseconds) { milliseconds_ = (milliseconds_ + milliseconds) % 86'400'000; }

TimeOfDay FakeTimeOfDayClock::Now() { return TimeOfDayAt(static_cast<int32_t>(milliseconds_ / 10)); }

void FakeDevice::Type(std::string_view bytes) {
  for (char c : bytes) Press(static_cast<uint8_t>(c));
}

void FakeDevice::Press(uint8_t code) { Press(Key::Char(code)); }

void FakeDevice::Press(Key key) { keys_.push_back({key, std::exchange(typing_paused_, false)}); }

void FakeDevice::PressExtended(uint8_t scan) { Press(Key::Extended(scan)); }

void FakeDevice::PressBreak() { Press(KeyCode::CtrlC); }

void FakeDevice::Show(const Screen& screen, uint32_t rowsWritten) {
  // The fuzz targets use this device too, without GoogleTest: a broken
  // promise ends the run where it is found.
  for (int row = 0; row < ScreenRows; ++row)
    if ((rowsWritten >> row & 1) == 0 && screen.Cells[row] != shown_.Cells[row]) {
      std::fprintf(stderr, "row %d changed but was not marked as written\n", row + 1);
      std::abort();
    }
  shown_ = screen;
  if (OnShow) OnShow(screen);
}

void FakeDevice::NoteWait() {
  if (watched_ != nullptr && !(shown_ == watched_->Shown())) ++StaleWaits;
}

// The terminal sets the break mark as soon as it sees Ctrl+C in its input.
void FakeDevice::NoteBreakKey() {
  if (!keys_.empty() && !keys_.front().TypedLater && keys_.front().Pressed.Character == KeyCode::CtrlC) RaiseBreak();
}

bool FakeDevice::KeyReady() {
  NoteBreakKey();
  return !keys_.empty() && !keys_.front().TypedLater;
}

std::optional<Key> FakeDevice::ReadKey() {
  if (keys_.empty() || keys_.front().TypedLater) NoteWait();
  if (keys_.empty()) throw ScriptEnded{};
  if (OnReadKey) OnReadKey();
  keys_.front().TypedLater = false;
  NoteBreakKey();
  const Key key = keys_.front().Pressed;
  keys_.pop_front();
  idle_ = 0;
  return key;
}

void FakeDevice::Sleep(uint16_t milliseconds) {
  NoteWait();
  clock_.Advance(milliseconds);
  SleptMilliseconds += milliseconds;
  // Keys typed later arrive while the program sleeps.
  if (!keys_.empty()) keys_.front().TypedLater = false;
  if (keys_.empty() && (idle_ += milliseconds) > MaxIdleMilliseconds) throw ScriptEnded{};
}

bool FakeDevice::WaitKey(uint16_t milliseconds) {
  if (KeyReady()) return true;
  NoteWait();
  // A key typed later comes at once when the program waits for it.
  if (!keys_.empty()) {
    keys_.front().TypedLater = false;
    return KeyReady();
  }
  clock_.Advance(milliseconds);
  KeyWaitMilliseconds += milliseconds;
  return false;
}
