/*
 * Seeds a fresh generator from the clock's reading and returns its state.
 */
#include "cli/clock_seed.h"

#include "runtime/random.h"

uint32_t SeedFromClock(TimeOfDayClock& timeOfDay) {
  RandomGenerator random;
  random.SeedFrom(timeOfDay.Now());
  return random.State;
}
