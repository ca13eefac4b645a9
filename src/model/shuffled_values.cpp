/*
 * Writes 1..n in order, then walks from the last slot down to the second, swapping each with one
 * the generator picks.
 */
#include "model/shuffled_values.h"

#include <utility>

StepValues ShuffledValues(int n, RandomGenerator& random) {
  StepValues values{};
  for (int position = 1; position <= n; ++position) values[position - 1] = static_cast<int16_t>(position);
  for (int last = n; last >= 2; --last) std::swap(values[last - 1], values[random.Below(last)]);
  return values;
}
