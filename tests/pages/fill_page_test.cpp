/*
 * Tests the fill page through a Scenario. Each test starts one fill from a chosen generator state
 * and array size, then reads Bench.Pattern, Bench.Working and Bench.Random.State. Exact cases pin
 * down the values and the generator state after each fill, and shape cases check each fill's range
 * and step rule over several seeds and sizes. The two page tests type keys and compare the shown
 * screen with a fixture or its description. Every fill must leave Working equal to Pattern.
 */
#include "pages/fill_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/workbench.h"
#include "runtime/random.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

constexpr uint32_t Seed = 504958253;  // what the generator makes of 13:45:30.25

// The fills by their place in the filling menu.
constexpr int Ascending = 1, Descending = 2, Identical = 3, Random = 4, NearlySorted = 5;

// One fill page from a known state, which must end normally.
void RunFill(Scenario& s, int fill, uint32_t state, int16_t size) {
  s.CallFillPage(fill, state, size);
  // A fill that waits for more keys than the script holds, or one that stops the program, did not
  // end normally. Since ASSERT returns only from this helper, the calling test still goes on to
  // its own checks.
  ASSERT_FALSE(s.ScriptRanOut);
  // gtest streams the message only when the assertion fails, that is, when Stop holds a value, so
  // Stop->Message is read only then.
  ASSERT_FALSE(s.Stop.has_value()) << s.Stop->Message;
}

// Inclusive and 1-based, as Pattern is indexed, so (99, 100) gives the last two of a 100-element
// fill.
std::vector<int> PatternPositions(const Scenario& s, int from, int to) {
  std::vector<int> values;
  for (int i = from; i <= to; ++i) values.push_back(s.Bench.Pattern[i]);
  return values;
}

// The expected start and end of a 100-element fill made from Seed.
struct ExactCase {
  const char* name;
  int fill;
  std::vector<int> first_ten;
  std::vector<int> last_two;
  uint32_t state_after;  // tells how many draws the fill made
};

// Computed apart from this program, from the generator's formula and the rules.
TEST(Fills, FromAKnownStateGiveKnownArraysWithTheDrawsInTheirOrder) {
  // Ascending, descending and random end in the same state, so they make the same number of draws.
  // They also share the first value, 32, and ascending and descending move away from it by the
  // same amounts in opposite directions: 33 and 31, 34 and 30.
  const ExactCase cases[] = {
      {"ascending", Ascending, {32, 33, 34, 34, 36, 37, 37, 39, 39, 39}, {129, 129}, 858493337},
      {"descending", Descending, {32, 31, 30, 30, 28, 27, 27, 25, 25, 25}, {-65, -65}, 858493337},
      {"identical", Identical, {32, 32, 32, 32, 32, 32, 32, 32, 32, 32}, {32, 32}, 1387296226},
      {"random", Random, {32, 34, 34, 25, 80, 36, 29, 98, 1, 25}, {34, 19}, 858493337},
      {"nearly sorted", NearlySorted, {32, 33, 34, 34, 36, 37, 37, 39, 39, 39}, {129, 75}, 1827160533},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    RunFill(s, c.fill, Seed, 100);
    EXPECT_EQ(PatternPositions(s, 1, 10), c.first_ten);
    EXPECT_EQ(PatternPositions(s, 99, 100), c.last_two);
    EXPECT_EQ(s.Bench.Random.State, c.state_after);
  }
}

// The first ten values match the ascending case above. Exchanged positions stand out against the
// rise, as 86 at position 24 between 56 and 57.
TEST(Fills, NearlySortedIsTheAscendingFillAfterTenExchanges) {
  const std::vector<int> expected = {
      32,  33,  34,  34,  36,  37,  37,  39,  39,  39,  41,  43,  45,  47,  53,  50,  51,  48,  53,  55,
      56,  56,  56,  86,  57,  58,  59,  59,  60,  62,  63,  63,  65,  67,  68,  70,  72,  128, 73,  129,
      75,  76,  99,  78,  79,  128, 82,  83,  83,  84,  84,  85,  86,  57,  87,  87,  89,  91,  91,  92,
      93,  95,  97,  97,  77,  100, 102, 119, 103, 105, 106, 106, 107, 115, 109, 109, 109, 109, 111, 112,
      113, 114, 107, 116, 118, 102, 119, 119, 120, 120, 122, 122, 123, 124, 124, 126, 81,  72,  129, 75};
  Scenario s;
  RunFill(s, NearlySorted, Seed, 100);
  EXPECT_EQ(PatternPositions(s, 1, 100), expected);
}

// The state after the fill counts its draws, and with them the exchanges:
// N div 10 of them, 10 for N = 109 and 100 for N = 1000. From state 72 the
// first exchange draws its second position equal to its first, and draws again.
TEST(Fills, NearlySortedMakesArraySizeDivTenExchanges) {
  struct Case {
    uint32_t seed;
    int16_t size;
    uint32_t state_after;
  };
  for (const Case& c :
       {Case{Seed, 109, 1255637346}, Case{Seed, 1000, 3964775613}, Case{7, 109, 3896812452}, Case{7, 1000, 2060920855},
        Case{0xDEADBEEF, 109, 1983770156}, Case{0xDEADBEEF, 1000, 3915999487}, Case{72, 100, 2570595729}}) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << ", size " << c.size);
    Scenario s;
    RunFill(s, NearlySorted, c.seed, c.size);
    EXPECT_EQ(s.Bench.Random.State, c.state_after);
  }
}

// check uses ASSERT, which returns only from check, so the test still checks the positions past n
// afterwards.
struct Shape {
  const char* name;
  int fill;
  void (*check)(const ElementArray& pattern, int n);  // looks at positions 1..n
};

// For n = 100 the first value must be 0 to 99.
void StartsBelowN(const ElementArray& pattern, int n) {
  ASSERT_TRUE(pattern[1] >= 0 && pattern[1] < n) << pattern[1];
}

// A rise of 0 to 2 per step from a start below n keeps the last value at most n-1 + 2(n-1) = 3n-3.
void NeverDecreasesByMoreThanTwoPerStep(const ElementArray& pattern, int n) {
  StartsBelowN(pattern, n);
  for (int i = 2; i <= n; ++i) {
    const int step = pattern[i] - pattern[i - 1];
    ASSERT_TRUE(step >= 0 && step <= 2) << "position " << i << " steps " << step;
  }
}

void NeverIncreasesByMoreThanTwoPerStep(const ElementArray& pattern, int n) {
  StartsBelowN(pattern, n);
  for (int i = 2; i <= n; ++i) {
    const int step = pattern[i - 1] - pattern[i];
    ASSERT_TRUE(step >= 0 && step <= 2) << "position " << i << " steps " << -step;
  }
}

void AllEqual(const ElementArray& pattern, int n) {
  StartsBelowN(pattern, n);
  for (int i = 2; i <= n; ++i) ASSERT_EQ(pattern[i], pattern[1]) << "position " << i;
}

void EachBelowN(const ElementArray& pattern, int n) {
  for (int i = 1; i <= n; ++i) ASSERT_TRUE(pattern[i] >= 0 && pattern[i] < n) << "position " << i;
}

// This is the ascending fill's bound 3n-3 (297 for n = 100). The nearly sorted fill only exchanges
// ascending values, so it keeps that bound.
void WithinAscendingRange(const ElementArray& pattern, int n) {
  for (int i = 1; i <= n; ++i) ASSERT_TRUE(pattern[i] >= 0 && pattern[i] <= 3 * n - 3) << "position " << i;
}

TEST(Fills, KeepTheirShapeAndRangeAndTouchNothingBeyondArraySize) {
  const Shape shapes[] = {
      {"ascending", Ascending, NeverDecreasesByMoreThanTwoPerStep},
      {"descending", Descending, NeverIncreasesByMoreThanTwoPerStep},
      {"identical", Identical, AllEqual},
      {"random", Random, EachBelowN},
      {"nearly sorted", NearlySorted, WithinAscendingRange},
  };
  for (const Shape& shape : shapes) {
    for (uint32_t seed : {0u, Seed, 0xDEADBEEFu, 123456789u}) {
      for (int16_t n : {int16_t{100}, int16_t{109}, int16_t{1000}}) {
        SCOPED_TRACE(::testing::Message() << shape.name << ", seed " << seed << ", size " << n);
        Scenario s;
        // 7777 is above 3n-3 even for n = 1000 (2997), so a fill writing past n would show.
        for (int i = 1; i <= MaxArraySize; ++i) s.Bench.Pattern[i] = s.Bench.Working[i] = 7777;
        RunFill(s, shape.fill, seed, n);

        shape.check(s.Bench.Pattern, n);
        for (int i = n + 1; i <= MaxArraySize; ++i) ASSERT_EQ(s.Bench.Pattern[i], 7777) << "position " << i;
        // All() takes in every position, including the 7777s past n, so the whole of Pattern must
        // reach Working.
        EXPECT_EQ(s.Bench.Working.All(), s.Bench.Pattern.All());
      }
    }
  }
}

TEST(Fills, NearlySortedHoldsTheValuesOfTheAscendingFillFromTheSameState) {
  for (uint32_t seed : {Seed, 99u, 0xCAFEF00Du}) {
    for (int16_t n : {int16_t{100}, int16_t{1000}}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", size " << n);
      Scenario ascending;
      RunFill(ascending, Ascending, seed, n);
      const std::vector<int> sorted = PatternPositions(ascending, 1, n);
      Scenario nearly;
      RunFill(nearly, NearlySorted, seed, n);
      std::vector<int> values = PatternPositions(nearly, 1, n);
      int moved = 0;
      // Each of the n/10 exchanges changes at most two positions. Fewer change when the exchanged
      // values are equal or a later exchange moves one back.
      for (int i = 0; i < n; ++i) moved += values[i] != sorted[i];
      EXPECT_LE(moved, 2 * (n / 10));
      EXPECT_GT(moved, 0);
      // The exchanges only reorder values, so sorting gives back the ascending fill.
      std::sort(values.begin(), values.end());
      EXPECT_EQ(values, sorted);
    }
  }
}

TEST(Fills, TwoFillsInARowDiffer) {
  Scenario s;
  RunFill(s, Random, Seed, 100);
  const std::vector<int> first = PatternPositions(s, 1, 100);
  s.Enter();
  // The second fill draws from the state the first one left, so its values differ.
  s.Call([&] { ShowFillPage(s.console(), s.Bench, Random); });
  EXPECT_NE(PatternPositions(s, 1, 100), first);
}

TEST(FillPage, ListsTheNewArrayUnderItsHeadingWhileTheSpinnerTurns) {
  Scenario s;
  // A fixed time of day keeps the drawn values, and with them the fixture, the same on every run.
  s.Clock.Set(13, 45, 30, 25);
  s.Type("Fl");
  s.Run();
  EXPECT_TRUE(MatchesFixture(s.Shown(), "fill_page_random"));
}

TEST(FillPage, ALargerFillLeftBehindComesBackWhenTheSizeGrowsAgain) {
  Scenario s;
  s.Type("P1000\r").Type("FN\r").Esc().Type("P100\r").Type("FA\r").Esc().Type("P1000\r").Type("RE");
  s.Run();
  // The identical fill of 100 left positions 101..1000 as the ascending
  // fill of 1000 made them; the sort page lists all of it.
  EXPECT_EQ(Describe(s.Shown()), "page Egyszerű cserés at 34");
  const ElementArray& pattern = s.Bench.Pattern;
  EXPECT_EQ(s.Bench.ArraySize, 1000);
  // Positions 100 and 101 are the border between the identical fill and the older ascending one.
  EXPECT_NE(pattern[100], pattern[101]);
  for (int i = 2; i <= 100; ++i) ASSERT_EQ(pattern[i], pattern[1]);
  for (int i = 102; i <= 1000; ++i) ASSERT_GE(pattern[i], pattern[i - 1]);
}

}  // namespace
