#include "runtime/random.h"

#include "runtime/clock.h"
#include "runtime/range_check.h"

uint32_t RandomState = 0;

void SeedRandom() {
  const TimeOfDay now = ClockNow();
  const uint32_t low = now.Hour * 256u + now.Minute;
  const uint32_t high = now.Second * 256u + now.Hundredths;
  RandomState = (high << 16) | low;
}

uint16_t RandomBelow(int32_t n) {
  const uint32_t range = static_cast<uint32_t>(CheckRange(n, 0, 65535));
  RandomState = RandomState * 134775813u + 1u;
  // The upper half of the 64-bit product scales the state into 0..n-1.
  return static_cast<uint16_t>((static_cast<uint64_t>(RandomState) * range) >> 32);
}
