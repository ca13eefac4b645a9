/*
 * Reads CLOCK_MONOTONIC as one nanosecond count: seconds times a billion, plus the nanoseconds.
 */
#include "runtime/monotonic_clock.h"

#include <ctime>

int64_t SteadyClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
