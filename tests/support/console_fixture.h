#pragma once

#include <gtest/gtest.h>

#include "runtime/clock.h"
#include "support/fake_device.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

// A fresh console on a scripted device, with the fake clock in charge.
class ConsoleFixture : public ::testing::Test {
 protected:
  ConsoleFixture() {
    UseClock(Clock);
    StartConsole(Device);
  }
  ~ConsoleFixture() override { UseSystemClock(); }

  const Screen& screen() const { return CurrentScreen(); }
  // Window-relative cursor.
  std::pair<int, int> cursor() const { return {screen().CursorColumn, screen().CursorRow}; }

  FakeClock Clock;
  FakeDevice Device{Clock};
};
