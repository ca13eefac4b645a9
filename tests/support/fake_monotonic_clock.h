#pragma once

#include <cstdint>

#include "runtime/monotonic_clock.h"

// A monotonic clock that moves on by a fixed step at every reading, and by
// whatever the test adds in between.
class FakeMonotonicClock final : public MonotonicClock {
 public:
  explicit FakeMonotonicClock(int64_t step_per_reading = 0) : step_(step_per_reading) {}

  int64_t Now() override {
    ++Readings;
    const int64_t now = now_;
    now_ += step_;
    return now;
  }
  void Advance(int64_t nanoseconds) { now_ += nanoseconds; }
  long Readings = 0;

 private:
  int64_t now_ = 0;
  int64_t step_;
};
