#pragma once

#include <cstdint>

// A clock that only moves forward, for measuring how long something takes;
// the time of day (clock.h) can jump and resolves only hundredths.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual int64_t Nanoseconds() = 0;  // from an arbitrary start
};

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
 public:
  int64_t Nanoseconds() override;
};
