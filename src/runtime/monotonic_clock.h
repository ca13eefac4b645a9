#pragma once

#include <cstdint>

// A clock that only moves forward, for measuring how long something takes:
// its readings are nanoseconds from an arbitrary start. The time of day
// (time_of_day.h) can jump and resolves only hundredths. A test puts a
// fake in its place.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual int64_t Now() = 0;
};

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
 public:
  int64_t Now() override;
};
