#include "web_backend/web_device.h"

#include <chrono>
#include <string>
#include <utility>

#include "runtime/break_flags.h"
#include "text_screen/key_codes.h"
#include "web_backend/page_calls.h"
#include "web_backend/page_keys.h"

namespace {

// As many keys as the terminal keeps waiting; the page holds the rest of a
// long paste until these are used up.
constexpr size_t MaxQueuedKeys = 1024;

using SteadyClock = std::chrono::steady_clock;

int MillisecondsUntil(SteadyClock::time_point deadline) {
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count());
}

}  // namespace

void WebDevice::Show(const Screen& screen, uint32_t rowsWritten) {
  if (!has_shown_) rowsWritten = EveryRowWritten;
  for (int row = 0; row < ScreenRows; ++row) {
    if ((rowsWritten >> row & 1) == 0) continue;
    if (has_shown_ && screen.Cells[row] == shown_.Cells[row]) continue;
    shown_.Cells[row] = screen.Cells[row];
    PagePaintRow(row, screen.Cells[row]);
  }
  has_shown_ = true;
  PagePlaceCursor(screen.Active.Left + screen.CursorColumn - 1, screen.Active.Top + screen.CursorRow - 1);
  if (std::exchange(bell_, false)) PageFlash();
}

void WebDevice::CollectKeys() {
  while (keys_.size() < MaxQueuedKeys) {
    const std::string name = PageTakeKey();
    if (name.empty()) return;
    const std::optional<Key> key = PcKeyOf(name);
    if (!key) continue;
    // The program may be busy or pausing and not read keys for a while.
    if (key->Character == KeyCode::CtrlC) RaiseBreak();
    keys_.push_back(*key);
  }
}

bool WebDevice::KeyReady() {
  if (keys_.empty()) CollectKeys();
  return !keys_.empty();
}

std::optional<Key> WebDevice::ReadKey() {
  for (;;) {
    CollectKeys();
    if (!keys_.empty()) {
      const Key key = keys_.front();
      keys_.pop_front();
      return key;
    }
    PageWait(-1);
  }
}

void WebDevice::Sleep(uint16_t milliseconds) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (int left = milliseconds; left > 0; left = MillisecondsUntil(deadline)) {
    // A wait that no key cut short was the whole pause.
    if (PageWait(left)) return;
    CollectKeys();
  }
}

bool WebDevice::WaitKey(uint16_t milliseconds) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (int left = milliseconds;; left = MillisecondsUntil(deadline)) {
    CollectKeys();
    if (!keys_.empty()) return true;
    if (left <= 0) return false;
    PageWait(left);
  }
}
