#include "runtime/random.h"

#include "runtime/range_check.h"
#include "runtime/time_of_day.h"

void RandomGenerator::SeedFrom(const TimeOfDay& now) {
  const uint32_t low = now.Hour * 256u + now.Minute;
  const uint32_t high = now.Second * 256u + now.Hundredths;
  State = (high << 16) | low;
}

uint16_t RandomGenerator::Below(int32_t n) {
  const uint32_t range = static_cast<uint32_t>(CheckRange(n, 0, 65535));
  State = State * 134775813u + 1u;
  // The upper half of the 64-bit product scales the state into 0..n-1.
  return static_cast<uint16_t>((static_cast<uint64_t>(State) * range) >> 32);
}
