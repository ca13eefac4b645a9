/*
 * Tests the five sort methods against one another and against std::sort. Each entry of Methods is
 * called through the same function pointer: it gets an ElementArray, indexed from 1, and an
 * element count, and returns the comparisons and exchanges it made. The first test pins those
 * counts on small inputs, the second sorts the 16-bit extremes, and the third runs each method on
 * every fill the program makes. The third also checks that nothing after the count moves.
 */
#include "workbench/sort_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "console/random.h"
#include "core/shared_state.h"
#include "support/scenario.h"
#include "workbench/fill_generators.h"

namespace {

// A method's name, used only in trace messages, and its entry point.
struct Method {
  const char* name;
  SortCounts (*sort)(ElementArray& a, int n);
};

// The order here is the order of the pairs in CountCase::counts.
const Method Methods[] = {
    {"simple exchange", SimpleExchangeSort},
    {"minimum selection", MinimumSelectionSort},
    {"bubble", BubbleSort},
    {"improved bubble", ImprovedBubbleSort},
    {"insertion", InsertionSort},
};

// Sets every position 1..MaxArraySize to rest, then writes values from position 1 on.
ElementArray ArrayOf(const std::vector<int>& values, int16_t rest = 0) {
  ElementArray a;
  for (int i = 1; i <= MaxArraySize; ++i) a[i] = rest;
  for (size_t i = 0; i < values.size(); ++i) a[static_cast<int>(i) + 1] = static_cast<int16_t>(values[i]);
  return a;
}

// The values at positions from..to, both ends included.
std::vector<int> Positions(const ElementArray& a, int from, int to) {
  std::vector<int> values;
  for (int i = from; i <= to; ++i) values.push_back(a[i]);
  return values;
}

struct CountCase {
  std::vector<int> input;
  // comparisons and exchanges of each method, in the order of Methods
  std::array<std::pair<long, long>, 5> counts;
};

// Counted apart from this program, from the classic forms; each method differs from every
// other one in at least one row, so a method that sorts by another's way
// shows up here even though the sorted arrays agree.
TEST(SortMethods, MakeTheComparisonsAndExchangesOfTheirClassicForms) {
  // Example: on the already sorted six values, improved bubble and insertion stop after 5
  // comparisons, while minimum selection still counts 5 exchanges, one for each pass. On one
  // element every method makes no comparison at all.
  const CountCase cases[] = {
      {{5, 1, 4, 2, 3}, {{{10, 6}, {10, 4}, {10, 6}, {9, 6}, {9, 6}}}},
      {{2, 3, 4, 5, 1}, {{{10, 4}, {10, 4}, {10, 4}, {10, 4}, {7, 4}}}},
      {{1, 2, 3, 4, 5, 6}, {{{15, 0}, {15, 5}, {15, 0}, {5, 0}, {5, 0}}}},
      {{6, 5, 4, 3, 2, 1}, {{{15, 15}, {15, 5}, {15, 15}, {15, 15}, {15, 15}}}},
      {{3, 3, 1, 3}, {{{6, 1}, {6, 3}, {6, 2}, {4, 2}, {4, 2}}}},
      {{7}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {{9, -9}, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}}},
  };
  for (const CountCase& c : cases) {
    for (size_t m = 0; m < std::size(Methods); ++m) {
      SCOPED_TRACE(::testing::Message() << Methods[m].name << " on " << ::testing::PrintToString(c.input));
      // Each method gets a fresh copy, so no method sorts another's output.
      ElementArray a = ArrayOf(c.input);
      const SortCounts counts = Methods[m].sort(a, static_cast<int>(c.input.size()));
      EXPECT_EQ(counts.Comparisons, c.counts[m].first);
      EXPECT_EQ(counts.Exchanges, c.counts[m].second);
      std::vector<int> sorted = c.input;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(Positions(a, 1, static_cast<int>(c.input.size())), sorted);
    }
  }
}

TEST(SortMethods, SortTheExtremesOfSixteenBitsWithoutOverflow) {
  // Both extremes appear twice, so comparisons between equal extremes are also made.
  const std::vector<int> input = {32767, -32768, 0, -1, 32767, 1, -32768};
  std::vector<int> sorted = input;
  std::sort(sorted.begin(), sorted.end());
  for (const Method& method : Methods) {
    SCOPED_TRACE(method.name);
    ElementArray a = ArrayOf(input);
    method.sort(a, static_cast<int>(input.size()));
    EXPECT_EQ(Positions(a, 1, static_cast<int>(input.size())), sorted);
  }
}

// Every method on every fill the program makes, against std::sort; the
// positions after ArraySize must not move.
TEST(SortMethods, SortEveryFillPatternAndLeaveThePositionsAfterTheSizeAlone) {
  struct Fill {
    const char* name;
    void (*fill)();
  };
  const Fill fills[] = {{"ascending", FillAscending},
                        {"descending", FillDescending},
                        {"identical", FillIdentical},
                        {"random", FillRandom},
                        {"nearly sorted", FillNearlySorted}};
  for (const Fill& fill : fills) {
    for (int16_t n : {int16_t{100}, int16_t{109}, int16_t{1000}}) {
      Scenario s;
      s.StartConsoleOnly();
      // Each position gets a distinct, falling value, so any change to the tail after n shows in
      // the last check.
      for (int i = 1; i <= MaxArraySize; ++i) Pattern[i] = static_cast<int16_t>(5000 - i);
      // Seeding with n makes the random fills repeatable, and different for each size.
      RandomState = 2024u + static_cast<uint32_t>(n);
      ArraySize = n;
      s.Enter();
      s.Call(fill.fill);
      ASSERT_FALSE(s.Stop.has_value());

      // Taken from Pattern before any method runs, since each method sorts a copy.
      std::vector<int> expected = Positions(Pattern, 1, n);
      std::sort(expected.begin(), expected.end());
      for (const Method& method : Methods) {
        SCOPED_TRACE(::testing::Message() << method.name << " on the " << fill.name << " fill of " << n);
        ElementArray a = Pattern;
        method.sort(a, n);
        EXPECT_EQ(Positions(a, 1, n), expected);
        // Positions n + 1 .. MaxArraySize must match Pattern exactly.
        EXPECT_EQ(Positions(a, n + 1, MaxArraySize), Positions(Pattern, n + 1, MaxArraySize));
      }
    }
  }
}

}  // namespace
