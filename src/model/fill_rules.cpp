/*
 * The five fill rules, each setting positions 1..n and drawing from the generator in position
 * order. Ascending and descending share FillSteps, and nearly sorted reuses the ascending rule
 * before its exchanges.
 */
#include "model/fill_rules.h"

#include <cstdint>
#include <utility>

#include "runtime/range_check.h"

namespace {

// Every value is range-checked against int16_t before it is narrowed.
int16_t CheckedElement(int32_t value) { return static_cast<int16_t>(CheckRange(value, INT16_MIN, INT16_MAX)); }

// Every position steps 0, 1 or 2 from the one before; the direction is +1
// or -1.
void FillSteps(ElementArray& a, int n, int direction, RandomGenerator& random) {
  a[1] = CheckedElement(random.Below(n));
  for (int i = 2; i <= n; ++i) {
    const int32_t step = random.Below(3);
    // Worst case with n=1000: a start of 999 plus 999 steps of 2 reaches 2997. That is far inside
    // int16_t.
    a[i] = CheckedElement(a[i - 1] + direction * step);
  }
}

}  // namespace

void AscendingRule(ElementArray& a, int n, RandomGenerator& random) { FillSteps(a, n, +1, random); }

void DescendingRule(ElementArray& a, int n, RandomGenerator& random) { FillSteps(a, n, -1, random); }

void IdenticalRule(ElementArray& a, int n, RandomGenerator& random) {
  a[1] = CheckedElement(random.Below(n));
  for (int i = 2; i <= n; ++i) a[i] = a[i - 1];
}

void RandomRule(ElementArray& a, int n, RandomGenerator& random) {
  for (int i = 1; i <= n; ++i) a[i] = CheckedElement(random.Below(n));
}

void NearlySortedRule(ElementArray& a, int n, RandomGenerator& random) {
  AscendingRule(a, n, random);
  // With n=100 this makes 10 exchanges.
  const int exchanges = n / 10;
  for (int done = 0; done < exchanges; ++done) {
    const int j = random.Below(n) + 1;
    int k;
    do {
      // k is drawn again until it differs from j, so every exchange really moves two elements.
      k = random.Below(n) + 1;
    } while (k == j);
    std::swap(a[j], a[k]);
  }
}
