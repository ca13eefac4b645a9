#include "runtime/time_of_day.h"

#include <ctime>

TimeOfDay SystemClock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second reads as 60; the time of day has no place for it.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return {static_cast<uint16_t>(local.tm_hour), static_cast<uint16_t>(local.tm_min), static_cast<uint16_t>(second),
          static_cast<uint16_t>(now.tv_nsec / 10'000'000)};
}
