#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "text_screen/console_device.h"
#include "text_screen/screen.h"

// The console shown in a web page. Output is the rows that changed since
// the last paint, as text the page lays out; input is the keys the page
// queues, taken while the program waits. Every wait yields to the browser
// until a key comes or the time is up, so the page stays alive and nothing
// polls.
class WebDevice final : public ConsoleDevice {
 public:
  void Show(const Screen& screen, uint32_t rowsWritten) override;
  void Bell() override { bell_ = true; }
  bool KeyReady() override;
  std::optional<Key> ReadKey() override;
  void Sleep(uint16_t milliseconds) override;
  bool WaitKey(uint16_t milliseconds) override;

 private:
  // Moves the keys the page has queued into keys_, setting the break mark
  // on sight of the break key, as the terminal does.
  void CollectKeys();

  std::deque<Key> keys_;
  Screen shown_;
  bool has_shown_ = false;
  bool bell_ = false;
};
