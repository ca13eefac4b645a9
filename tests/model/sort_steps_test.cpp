#include "support/method_print.h"
#include "model/sort_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/sort_methods.h"
#include "support/element_arrays.h"
#include "support/random_seed.h"

namespace {

// Every step the watch hands out, with the array as it was then.
struct StepRecorder {
  std::vector<SortStep> Steps;
  std::vector<std::vector<int>> Arrays;
  int Size = 0;
  void operator()(const SortStep& step, const ElementArray& a) {
    Steps.push_back(step);
    std::vector<int> values;
    for (int i = 1; i <= Size; ++i) values.push_back(a[i]);
    Arrays.push_back(values);
  }
};

StepRecorder StepsOf(MethodId method, const std::vector<int>& values) {
  StepRecorder recorder;
  recorder.Size = static_cast<int>(values.size());
  ElementArray a = ArrayOf(values);
  SteppingWatch watch(recorder);
  SortWith(method, a, recorder.Size, watch);
  watch.Finish(a);
  return recorder;
}

// "1-2": compared, not greater; "1>2": greater, nothing exchanged; "1>2x":
// greater and the pair exchanged; "3-4+x1-3": another pair exchanged after
// the comparison.
std::string Notation(const std::vector<SortStep>& steps) {
  std::string text;
  for (const SortStep& step : steps) {
    if (!text.empty()) text += ' ';
    text += std::to_string(step.First) + (step.Holds ? ">" : "-") + std::to_string(step.Second);
    if (step.ExchangedComparedPair())
      text += "x";
    else if (step.Exchanged())
      text += "+x" + std::to_string(step.Exchange.First) + "-" + std::to_string(step.Exchange.Second);
  }
  return text;
}

struct StepCase {
  MethodId method;
  std::vector<int> values;
  const char* steps;
};

TEST(SortSteps, AreTheMethodsComparisonsWithTheExchangesTheyCause) {
  const StepCase cases[] = {
      {MethodId::SimpleExchange, {5, 5, 5}, "1-2 1-3 2-3"},
      {MethodId::SimpleExchange, {1, 2, 3}, "1-2 1-3 2-3"},
      {MethodId::SimpleExchange, {3, 2, 1}, "1>2x 1>3x 2>3x"},
      {MethodId::SimpleExchange, {2, 3, 1}, "1-2 1>3x 2>3x"},
      // Minimum selection's exchange at the end of a pass rides with the
      // pass's last comparison, also with itself, and is that pair's
      // exchange when the minimum was found last (2 and 3, 3 and 4).
      {MethodId::MinimumSelection, {5, 5, 5}, "1-2 1-3+x1-1 2-3+x2-2"},
      {MethodId::MinimumSelection, {1, 2, 3}, "1-2 1-3+x1-1 2-3+x2-2"},
      {MethodId::MinimumSelection, {3, 2, 1}, "1>2 2>3+x1-3 2-3+x2-2"},
      {MethodId::MinimumSelection, {2, 3, 1}, "1-2 1>3x 2>3x"},
      {MethodId::MinimumSelection, {2, 4, 1, 3}, "1-2 1>3 3-4+x1-3 2>3 3-4+x2-3 3>4x"},
      {MethodId::Bubble, {5, 5, 5}, "1-2 2-3 1-2"},
      {MethodId::Bubble, {1, 2, 3}, "1-2 2-3 1-2"},
      {MethodId::Bubble, {3, 2, 1}, "1>2x 2>3x 1>2x"},
      {MethodId::Bubble, {2, 3, 1}, "1-2 2>3x 1>2x"},
      {MethodId::ImprovedBubble, {5, 5, 5}, "1-2 2-3"},
      {MethodId::ImprovedBubble, {1, 2, 3}, "1-2 2-3"},
      {MethodId::ImprovedBubble, {3, 2, 1}, "1>2x 2>3x 1>2x"},
      {MethodId::ImprovedBubble, {2, 3, 1}, "1-2 2>3x 1>2x"},
      {MethodId::ImprovedBubble, {2, 1, 3, 4}, "1>2x 2-3 3-4"},
      {MethodId::Insertion, {5, 5, 5}, "1-2 2-3"},
      {MethodId::Insertion, {1, 2, 3}, "1-2 2-3"},
      {MethodId::Insertion, {3, 2, 1}, "1>2x 2>3x 1>2x"},
      {MethodId::Insertion, {2, 3, 1}, "1-2 2>3x 1>2x"},
      {MethodId::Insertion, {1, 3, 2, 4}, "1-2 2>3x 1-2 3-4"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << c.method
                                      << ", values " << ::testing::PrintToString(c.values));
    EXPECT_EQ(Notation(StepsOf(c.method, c.values).Steps), c.steps);
  }
}

// On any values, the steps replayed on a copy of the array tell exactly
// what the sort did: each comparison's values and answer, each exchange,
// the array after each step, and the method's own counts; a step is a
// comparison, so there are as many steps as comparisons.
TEST(SortSteps, ReplayedGiveTheSortedArrayAndTheMethodsCounts) {
  for (const uint32_t seed : TestSeeds({1, 2, 3, 2024})) {
    SCOPED_TRACE(SeedNote(seed));
    std::mt19937 random(seed);
    for (int n : {1, 2, 5, 25}) {
      std::vector<int> values(n);
      // Few distinct values, so that equal neighbours come up too.
      for (int& v : values) v = std::uniform_int_distribution<int>(-3, 6)(random);
      for (MethodId method : AllMethods) {
        SCOPED_TRACE(::testing::Message() << "method " << method << " on " << n << " values");
        const StepRecorder recorded = StepsOf(method, values);
        ElementArray counted = ArrayOf(values);
        const SortCounts expected = CountedSort(method, counted, n);

        std::vector<int> replay = values;
        std::vector<int> second(values.size());  // B, of a method that has it
        int y = 0;  // what the method set aside
        const auto place = [&](int at) -> int& {
          if (at == HeldPlace) return y;
          return InSecond(at) ? second.at(PositionInSecond(at) - 1) : replay.at(at - 1);
        };
        const auto make = [&](const StepMove& move) {
          const int moved = place(move.From);
          ASSERT_EQ(move.Value, moved);
          place(move.To) = moved;
        };
        SortCounts counts;
        for (size_t s = 0; s < recorded.Steps.size(); ++s) {
          const SortStep& step = recorded.Steps[s];
          const auto after = step.Moves.begin() + step.MovesBefore;
          for (auto move = step.Moves.begin(); move != after; ++move) make(*move);
          const int first = place(step.First), compared = place(step.Second);
          ASSERT_EQ(step.FirstValue, first) << "step " << s;
          ASSERT_EQ(step.SecondValue, compared) << "step " << s;
          ++counts.Comparisons;
          ASSERT_EQ(step.Holds, Holds(first, step.Asks, compared)) << "step " << s;
          if (step.Exchanged()) {
            const StepExchange& exchange = step.Exchange;
            ASSERT_EQ(exchange.FirstValue, replay[exchange.First - 1]) << "step " << s;
            ASSERT_EQ(exchange.SecondValue, replay[exchange.Second - 1]) << "step " << s;
            ++counts.Exchanges;
            counts.Moves += MovesPerExchange;
            std::swap(replay[exchange.First - 1], replay[exchange.Second - 1]);
          }
          for (auto move = after; move != step.Moves.end(); ++move) make(*move);
          counts.Moves += static_cast<long>(step.Moves.size());
          ASSERT_EQ(recorded.Arrays[s], replay) << "step " << s;
        }
        EXPECT_EQ(counts, expected);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(replay, sorted);
      }
    }
  }
}

}  // namespace
