#pragma once

#include <cstdint>

#include "runtime/time_of_day.h"

// The program's random numbers: a linear congruential generator whose
// whole state is one 32-bit word, so that a seed names an array.
class RandomGenerator {
 public:
  uint32_t State = 0;

  // Seeds the generator from one reading of the time of day.
  void SeedFrom(const TimeOfDay& now);

  // A value in 0..n-1 with equal chances, 0 for n = 0; n must lie in 0..65535.
  uint16_t Below(int32_t n);
};
