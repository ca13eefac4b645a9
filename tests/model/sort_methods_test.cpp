#include "model/sort_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "model/workbench.h"
#include "pages/fill_page.h"
#include "runtime/random.h"
#include "support/classic_methods.h"
#include "support/element_arrays.h"
#include "support/random_seed.h"
#include "support/scenario.h"

namespace {


std::vector<int> Positions(const ElementArray& a, int from, int to) {
  std::vector<int> values;
  for (int i = from; i <= to; ++i) values.push_back(a[i]);
  return values;
}

struct CountCase {
  std::vector<int> input;
  // Comparisons and exchanges of each method, in the order of the method
  // table; of a method that moves, comparisons and moves.
  std::array<std::pair<long, long>, MethodCount> counts;
};

// What a method rearranged: its exchanges, or its moves, with an exchange
// three moves either way.
long Rearranged(MethodId method, const SortCounts& counts) {
  if (MethodOf(method).Rearranges == Rearranging::Moves) {
    EXPECT_EQ(counts.Exchanges, 0);
    return counts.Moves;
  }
  EXPECT_EQ(counts.Moves, MovesPerExchange * counts.Exchanges);
  return counts.Exchanges;
}

// Counted by hand from the classic forms; each method differs from every
// other one in at least one row, so a method that sorts by another's way
// shows up here even though the sorted arrays agree. The improved
// insertion compares as insertion does, and moves each element it passes
// once, besides setting every element from the second on aside and back.
// Quick sort compares every element of a part but y with y once, and
// moves y out and in and each element that crosses to the other side;
// merge sort moves every element of a merged part to B and back.
TEST(SortMethods, MakeTheComparisonsAndExchangesOfTheirClassicForms) {
  const CountCase cases[] = {
      {{5, 3, 8, 1, 9, 2}, {{{15, 8}, {15, 5}, {15, 8}, {15, 8}, {11, 8}, {11, 18}, {8, 12}, {11, 32}}}},
      {{5, 1, 4, 2, 3}, {{{10, 6}, {10, 4}, {10, 6}, {9, 6}, {9, 6}, {9, 14}, {8, 10}, {7, 24}}}},
      {{2, 3, 4, 5, 1}, {{{10, 4}, {10, 4}, {10, 4}, {10, 4}, {7, 4}, {7, 12}, {6, 8}, {8, 24}}}},
      {{1, 2, 3, 4, 5, 6}, {{{15, 0}, {15, 5}, {15, 0}, {5, 0}, {5, 0}, {5, 10}, {15, 10}, {9, 32}}}},
      {{6, 5, 4, 3, 2, 1}, {{{15, 15}, {15, 5}, {15, 15}, {15, 15}, {15, 15}, {15, 25}, {15, 13}, {7, 32}}}},
      {{3, 3, 1, 3}, {{{6, 1}, {6, 3}, {6, 2}, {4, 2}, {4, 2}, {4, 8}, {4, 5}, {5, 16}}}},
      {{7}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
      {{9, -9}, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 3}, {1, 3}, {1, 4}}}},
  };
  for (const CountCase& c : cases) {
    for (MethodId method : AllMethods) {
      SCOPED_TRACE(::testing::Message() << method << " on " << ::testing::PrintToString(c.input));
      ElementArray a = ArrayOf(c.input);
      const SortCounts counts = CountedSort(method, a, static_cast<int>(c.input.size()));
      EXPECT_EQ(counts.Comparisons, c.counts[IndexOf(method)].first);
      EXPECT_EQ(Rearranged(method, counts), c.counts[IndexOf(method)].second);
      std::vector<int> sorted = c.input;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(Positions(a, 1, static_cast<int>(c.input.size())), sorted);
    }
  }
}

TEST(SortMethods, SortTheExtremesOfSixteenBitsWithoutOverflow) {
  const std::vector<int> input = {32767, -32768, 0, -1, 32767, 1, -32768};
  std::vector<int> sorted = input;
  std::sort(sorted.begin(), sorted.end());
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(method);
    ElementArray a = ArrayOf(input);
    CountedSort(method, a, static_cast<int>(input.size()));
    EXPECT_EQ(Positions(a, 1, static_cast<int>(input.size())), sorted);
  }
}

// Every method on every fill the program makes, against std::sort; the
// positions after ArraySize must not move.
TEST(SortMethods, SortEveryFillPatternAndLeaveThePositionsAfterTheSizeAlone) {
  for (int fill = 1; fill <= FillCount; ++fill) {
    for (int16_t n : {int16_t{100}, int16_t{109}, int16_t{1000}}) {
      Scenario s;
      for (int i = 1; i <= MaxArraySize; ++i) s.Bench.Pattern[i] = static_cast<int16_t>(5000 - i);
      s.CallFillPage(fill, 2024u + static_cast<uint32_t>(n), n);
      ASSERT_FALSE(s.Stop.has_value());
      const ElementArray& Pattern = s.Bench.Pattern;

      std::vector<int> expected = Positions(Pattern, 1, n);
      std::sort(expected.begin(), expected.end());
      for (MethodId method : AllMethods) {
        SCOPED_TRACE(::testing::Message() << method << " on the " << Fills[fill - 1].Token << " fill of " << n);
        ElementArray a = Pattern;
        CountedSort(method, a, n);
        EXPECT_EQ(Positions(a, 1, n), expected);
        EXPECT_EQ(Positions(a, n + 1, MaxArraySize), Positions(Pattern, n + 1, MaxArraySize));
      }
    }
  }
}

// The textbook counts on N equal values and on N distinct values in either
// order, for the sizes the program uses at its limits.
TEST(SortMethods, CountTheClosedFormsOnEqualAscendingAndDescendingArrays) {
  enum Shape { Equal, Ascending, Descending };
  struct Case {
    const char* shape_name;
    Shape shape;
    // per classic method: comparisons and exchanges as functions of n
    std::array<std::pair<long (*)(long), long (*)(long)>, ClassicMethods.size()> counts;
  };
  auto all_pairs = [](long n) { return n * (n - 1) / 2; };
  auto less_one = [](long n) { return n - 1; };
  auto none = [](long) { return 0L; };
  const Case cases[] = {
      {"equal", Equal, {{{all_pairs, none}, {all_pairs, less_one}, {all_pairs, none}, {less_one, none}, {less_one, none}}}},
      {"ascending",
       Ascending,
       {{{all_pairs, none}, {all_pairs, less_one}, {all_pairs, none}, {less_one, none}, {less_one, none}}}},
      {"descending",
       Descending,
       {{{all_pairs, all_pairs},
         {all_pairs, less_one},
         {all_pairs, all_pairs},
         {all_pairs, all_pairs},
         {all_pairs, all_pairs}}}},
  };
  for (const Case& c : cases) {
    for (int n : {100, 1000}) {
      std::vector<int> input(n);
      for (int i = 0; i < n; ++i) input[i] = c.shape == Equal ? 42 : c.shape == Ascending ? i - 500 : 500 - i;
      for (MethodId method : AllMethods) {
        SCOPED_TRACE(::testing::Message() << method << " on " << n << " " << c.shape_name << " values");
        ElementArray a = ArrayOf(input, 9999);
        const SortCounts counts = CountedSort(method, a, n);
        if (const std::optional<size_t> m = ClassicIndex(method)) {
          EXPECT_EQ(counts.Comparisons, c.counts[*m].first(n));
          EXPECT_EQ(counts.Exchanges, c.counts[*m].second(n));
        }
        if (n < MaxArraySize) {
          EXPECT_EQ(a[n + 1], 9999);
        }
      }
    }
  }
}

long Inversions(const std::vector<int>& values) {
  long inversions = 0;
  for (size_t i = 0; i < values.size(); ++i)
    for (size_t j = i + 1; j < values.size(); ++j) inversions += values[i] > values[j];
  return inversions;
}

// Every exchange but minimum selection's puts one out-of-order pair right,
// so on distinct values they make exactly as many as there are inversions;
// the improved insertion moves an element once for each, and sets every
// element from the second on aside and back. Quick sort's moves follow no
// such rule; they are counted by hand above.
TEST(SortMethods, ExchangeOncePerInversionOnRandomDistinctValues) {
  for (const uint32_t seed : TestSeeds({1, 2, 3, 2024, 4242})) {
    SCOPED_TRACE(SeedNote(seed));
    std::mt19937 random(seed);
    for (int n : {2, 7, 100, 1000}) {
      std::vector<int> input(n);
      std::iota(input.begin(), input.end(), -n / 2);
      std::shuffle(input.begin(), input.end(), random);
      std::vector<int> sorted = input;
      std::sort(sorted.begin(), sorted.end());
      const long inversions = Inversions(input);
      for (MethodId method : AllMethods) {
        SCOPED_TRACE(::testing::Message() << method << " on " << n << " values");
        ElementArray a = ArrayOf(input);
        const SortCounts counts = CountedSort(method, a, n);
        EXPECT_EQ(Positions(a, 1, n), sorted);
        if (method == MethodId::MinimumSelection) {
          EXPECT_EQ(counts.Comparisons, long{n} * (n - 1) / 2);
          EXPECT_EQ(counts.Exchanges, n - 1);
        } else if (method == MethodId::ImprovedInsertion) {
          EXPECT_EQ(counts.Moves, inversions + 2L * (n - 1));
        } else if (method == MethodId::Merge) {
          // Every element goes to B and back at each merge it is in, in any order.
          ElementArray ascending = ArrayOf(sorted);
          EXPECT_EQ(counts.Moves, CountedSort(method, ascending, n).Moves);
        } else if (method != MethodId::Quick) {
          EXPECT_EQ(counts.Exchanges, inversions);
        }
      }
    }
  }
}

// What a step-by-step view is told: every comparison and exchange by
// position, in order, the end-of-pass exchange of minimum selection too.
struct RecordingWatch : IgnoresWhereItStands {
  std::vector<std::string> Steps;
  bool Greater(ElementArray& a, int i, int j) {
    Steps.push_back("?" + std::to_string(i) + std::to_string(j));
    return a[i] > a[j];
  }
  void Exchange(ElementArray& a, int i, int j) {
    Steps.push_back("x" + std::to_string(i) + std::to_string(j));
    std::swap(a[i], a[j]);
  }
  // "h3": y:=a[3]; "?2y": a[2] > y, "?2>=y", "?2<=y"; "m23": a[3]:=a[2];
  // "p1": a[1]:=y; "s21": b[1]:=a[2]; "f12": a[2]:=b[1].
  int16_t Hold(ElementArray& a, int i) {
    Steps.push_back("h" + std::to_string(i));
    return a[i];
  }
  bool ComparesWithHeld(ElementArray& a, int j, Relation relation, int16_t y) {
    const char* sign = relation == Relation::Greater ? "" : relation == Relation::AtLeast ? ">=" : "<=";
    Steps.push_back("?" + std::to_string(j) + sign + "y");
    return Holds(a[j], relation, y);
  }
  void ToSecond(const ElementArray& a, int i, ElementArray& b, int l) {
    Steps.push_back("s" + std::to_string(i) + std::to_string(l));
    b[l] = a[i];
  }
  void FromSecond(const ElementArray& b, int l, ElementArray& a, int i) {
    Steps.push_back("f" + std::to_string(l) + std::to_string(i));
    a[i] = b[l];
  }
  void Move(ElementArray& a, int from, int to) {
    Steps.push_back("m" + std::to_string(from) + std::to_string(to));
    a[to] = a[from];
  }
  void Put(ElementArray& a, int to, int16_t y) {
    Steps.push_back("p" + std::to_string(to));
    a[to] = y;
  }
};

TEST(SortMethods, TellTheirWatchEveryComparisonAndExchangeByPosition) {
  struct Case {
    MethodId method;
    std::vector<int> input;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {MethodId::SimpleExchange, {3, 1, 2}, {"?12", "x12", "?13", "?23", "x23"}},
      {MethodId::ImprovedInsertion, {3, 1, 2}, {"h2", "?1y", "m12", "p1", "h3", "?2y", "m23", "?1y", "p2"}},
      {MethodId::ImprovedInsertion, {1, 2, 3}, {"h2", "?1y", "p2", "h3", "?2y", "p3"}},
      {MethodId::MinimumSelection, {1, 2, 3}, {"?12", "?13", "x11", "?23", "x22"}},
      {MethodId::MinimumSelection, {3, 1, 2}, {"?12", "?23", "x12", "?23", "x23"}},
      {MethodId::Bubble, {3, 1, 2}, {"?12", "x12", "?23", "x23", "?12"}},
      {MethodId::ImprovedBubble, {3, 1, 2}, {"?12", "x12", "?23", "x23", "?12"}},
      {MethodId::ImprovedBubble, {1, 2, 3}, {"?12", "?23"}},
      {MethodId::Insertion, {3, 1, 2}, {"?12", "x12", "?23", "x23", "?12"}},
      {MethodId::Insertion, {2, 3, 1}, {"?12", "?23", "x23", "?12", "x12"}},
      {MethodId::Quick, {3, 1, 2}, {"h1", "?3>=y", "m31", "?2<=y", "p3", "h1", "?2>=y", "m21", "p2"}},
      {MethodId::Quick, {2, 2}, {"h1", "?2>=y", "p1"}},
      {MethodId::Merge, {3, 1, 2},
       {"?12", "s21", "s12", "f11", "f22", "?13", "s11", "?23", "s32", "s23", "f11", "f22", "f33"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.method << " on " << ::testing::PrintToString(c.input));
    ElementArray a = ArrayOf(c.input);
    RecordingWatch watch;
    SortWith(c.method, a, static_cast<int>(c.input.size()), watch);
    EXPECT_EQ(watch.Steps, c.steps);
  }
}

}  // namespace
