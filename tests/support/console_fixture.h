#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "runtime/time_of_day.h"
#include "support/fake_device.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

// A fresh console on a scripted device, with the fake clock in charge.
class ConsoleFixture : public ::testing::Test {
 protected:
  ConsoleFixture() {
    Restart();
  }

  // A fresh console on the same device, as a new run of the program has.
  void Restart() {
    console_.emplace(Device);
    Device.Watch(*console_);
  }

  const Screen& screen() const { return Con.Shown(); }
  // Window-relative cursor.
  std::pair<int, int> cursor() const { return {screen().CursorColumn, screen().CursorRow}; }

  FakeTimeOfDayClock Clock;
  FakeDevice Device{Clock};

 private:
  std::optional<Console> console_{std::in_place, Device};

 protected:
  // Stays the console's name across a Restart, which builds the new one in
  // the same place.
  Console& Con = *console_;
};
