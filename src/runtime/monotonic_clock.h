#pragma once

#include <cstdint>

#include "runtime/reading_clock.h"

// A clock that only moves forward, for measuring how long something takes:
// its readings are nanoseconds from an arbitrary start. The time of day
// (clock.h) can jump and resolves only hundredths.
using MonotonicClock = ReadingClock<int64_t>;

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
 public:
  int64_t Now() override;
};
