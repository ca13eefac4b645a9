#include "runtime/monotonic_clock.h"

#include <ctime>

namespace {

SteadyClock DefaultMonotonicClock;
MonotonicClock* CurrentMonotonic = &DefaultMonotonicClock;

}  // namespace

int64_t SteadyClock::Nanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

MonotonicClock& CurrentMonotonicClock() { return *CurrentMonotonic; }

void UseMonotonicClock(MonotonicClock& clock) { CurrentMonotonic = &clock; }

void UseSteadyClock() { CurrentMonotonic = &DefaultMonotonicClock; }
