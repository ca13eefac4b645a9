#pragma once

#include <cstdint>

struct TimeOfDay {
  uint16_t Hour = 0;
  uint16_t Minute = 0;
  uint16_t Second = 0;
  uint16_t Hundredths = 0;
};

constexpr int32_t HundredthsPerDay = 24 * 60 * 60 * 100;

// A time of day as hundredths of a second since midnight, 0..8639999,
// computed in 32-bit signed arithmetic hour first; and back.
constexpr int32_t HundredthsSinceMidnight(const TimeOfDay& time) {
  return ((static_cast<int32_t>(time.Hour) * 60 + time.Minute) * 60 + time.Second) * 100 + time.Hundredths;
}
constexpr TimeOfDay TimeOfDayAt(int32_t hundredths) {
  return {static_cast<uint16_t>(hundredths / 360000), static_cast<uint16_t>(hundredths / 6000 % 60),
          static_cast<uint16_t>(hundredths / 100 % 60), static_cast<uint16_t>(hundredths % 100)};
}

// The time of day, read to the hundredth; a test puts a fake in its place.
class TimeOfDayClock {
 public:
  virtual ~TimeOfDayClock() = default;
  virtual TimeOfDay Now() = 0;
};

// The local time of day, to the hundredth, from the system clock.
class SystemClock final : public TimeOfDayClock {
 public:
  TimeOfDay Now() override;
};
