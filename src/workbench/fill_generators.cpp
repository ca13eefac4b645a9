#include "workbench/fill_generators.h"

#include <cstdint>
#include <utility>

#include "console/random.h"
#include "console/range_check.h"
#include "core/shared_state.h"
#include "menu/screen_helpers.h"
#include "console/short_text.h"
#include "workbench/listing.h"

namespace {

int16_t Element(int32_t value) { return static_cast<int16_t>(CheckRange(value, INT16_MIN, INT16_MAX)); }

// Every position steps 0, 1 or 2 from the one before; the direction is +1
// or -1. The draws go in position order, which is what makes a given
// generator state give a given array.
void FillSteps(int n, int direction) {
  Pattern[1] = Element(RandomBelow(n));
  for (int i = 2; i <= n; ++i) {
    const int32_t step = RandomBelow(3);
    Pattern[i] = Element(Pattern[i - 1] + direction * step);
  }
}

void FillSame(int n) {
  Pattern[1] = Element(RandomBelow(n));
  for (int i = 2; i <= n; ++i) Pattern[i] = Pattern[i - 1];
}

void FillIndependent(int n) {
  for (int i = 1; i <= n; ++i) Pattern[i] = Element(RandomBelow(n));
}

void FillAlmostAscending(int n) {
  FillSteps(n, +1);
  const int exchanges = n / 10;
  for (int done = 0; done < exchanges; ++done) {
    const int j = RandomBelow(n) + 1;
    int k;
    do {
      k = RandomBelow(n) + 1;
    } while (k == j);
    std::swap(Pattern[j], Pattern[k]);
  }
}

constexpr ShortText AscendingHeading = Cp437Text("Föltöltés növekedve");
constexpr ShortText DescendingHeading = Cp437Text("Föltöltés csökkenve");
constexpr ShortText IdenticalHeading = Cp437Text("Föltöltés azonosakkal");
constexpr ShortText RandomHeading = Cp437Text("Föltöltés véletlenekkel");
constexpr ShortText NearlySortedHeading = Cp437Text("Föltöltés majdnem rendezve");

// The page every fill shows: the new array under its heading, until a key.
void FillPage(const ShortText& heading, void (*rule)(int n)) {
  DrawFrame(1, 1, 24, 79);
  rule(ArraySize);
  PatternFill = {heading.View(), ArraySize};
  CopyPatternToWorking();
  ListArray(heading.View());
  WaitWithSpinner();
}

}  // namespace

void FillAscending() {
  FillPage(AscendingHeading, [](int n) { FillSteps(n, +1); });
}

void FillDescending() {
  FillPage(DescendingHeading, [](int n) { FillSteps(n, -1); });
}

void FillIdentical() { FillPage(IdenticalHeading, FillSame); }

void FillRandom() { FillPage(RandomHeading, FillIndependent); }

void FillNearlySorted() { FillPage(NearlySortedHeading, FillAlmostAscending); }
