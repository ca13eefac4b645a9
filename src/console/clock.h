#pragma once

#include <cstdint>

struct TimeOfDay {
  uint16_t Hour = 0;
  uint16_t Minute = 0;
  uint16_t Second = 0;
  uint16_t Hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
};

// The local time of day, to the hundredth, from the system clock.
class SystemClock final : public Clock {
 public:
  TimeOfDay Now() override;
};

// Makes ClockNow read this clock; the program starts on a SystemClock,
// and UseSystemClock goes back to it.
void UseClock(Clock& clock);
void UseSystemClock();

// One reading of the time of day.
TimeOfDay ClockNow();
