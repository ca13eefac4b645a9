#include "support/method_print.h"
#include "model/step_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/method_table.h"
#include "model/sort_methods.h"
#include "support/element_arrays.h"

namespace {

// One step as "lines variables pair": "1234 i2 j1 1>2x" ran lines 1 to 4,
// leaving i = 2 and j = 1, found A[1] > A[2] and exchanged them;
// "3456 i1 m2 2-3+x1-2" compared A[2] and A[3] and then exchanged A[1] and
// A[2]; a variable without a value is left out.
std::string Trace(const StepRecord& record) {
  std::string text;
  for (const RecordedStep& kept : record.Steps) {
    const SortStep& step = kept.Step;
    if (!text.empty()) text += " | ";
    for (int line = 1; line <= MaxAlgorithmLines; ++line)
      if ((step.Lines & Lines(line)) != 0) text += std::to_string(line);
    const std::string third(AlgorithmTextOf(record.Method).ThirdVariable);
    for (const auto& [name, value] :
         {std::pair<std::string, int>{"i", step.Variables.I}, {"j", step.Variables.J}, {third, step.Variables.Third}})
      if (value != NotSet && !name.empty()) text += " " + name + std::to_string(value);
    const std::string first = std::to_string(step.First), second = std::to_string(step.Second);
    text += " " + first + (step.Holds ? ">" : "-") + second;
    if (step.ExchangedComparedPair())
      text += "x";
    else if (step.Exchanged())
      text += "+x" + std::to_string(step.Exchange.First) + "-" + std::to_string(step.Exchange.Second);
  }
  return text;
}

// Traced by hand, line by line of each method's text: all of 3 1 2, and
// the first four steps on 5 3 8 1 9 2. The variables are those the step's
// lines leave, as the bars show them: minimum selection's m after "m:=j",
// the improved bubble's cs after "cs:=j", insertion's j after "j:=j-1".
TEST(StepRecord, EachStepHasTheLinesItRanAndTheVariablesAsTheyLeaveThem) {
  struct Case {
    MethodId method;
    std::vector<int> values;
    const char* trace;
  };
  const std::vector<int> small = {3, 1, 2}, textbook = {5, 3, 8, 1, 9, 2};
  const Case cases[] = {
      {MethodId::SimpleExchange, small, "123 i1 j2 1>2x | 23 i1 j3 1-3 | 1234 i2 j3 2>3x"},
      {MethodId::MinimumSelection, small, "1234 i1 j2 m2 1>2 | 3456 i1 m2 2-3+x1-2 | 123456 i2 m3 2>3x"},
      {MethodId::Bubble, small, "123 i3 j1 1>2x | 23 i3 j2 2>3x | 1234 i2 j1 1-2"},
      {MethodId::ImprovedBubble, small, "12345 i3 j1 cs1 1>2x | 45 i3 j2 cs2 2>3x | 234567 i2 j1 cs0 1-2"},
      {MethodId::Insertion, small, "1234 i2 j0 1>2x | 12345 i3 j1 2>3x | 3 i3 j1 1-2"},
      {MethodId::SimpleExchange, textbook, "123 i1 j2 1>2x | 23 i1 j3 1-3 | 23 i1 j4 1>4x | 23 i1 j5 1-5"},
      {MethodId::MinimumSelection, textbook, "1234 i1 j2 m2 1>2 | 34 i1 j3 m2 2-3 | 34 i1 j4 m4 2>4 | 34 i1 j5 m4 4-5"},
      {MethodId::Bubble, textbook, "123 i6 j1 1>2x | 23 i6 j2 2-3 | 23 i6 j3 3>4x | 23 i6 j4 4-5"},
      {MethodId::ImprovedBubble, textbook, "12345 i6 j1 cs1 1>2x | 45 i6 j2 cs1 2-3 | 45 i6 j3 cs3 3>4x | 45 i6 j4 cs3 4-5"},
      {MethodId::Insertion, textbook, "1234 i2 j0 1>2x | 1235 i3 j2 2-3 | 12345 i4 j2 3>4x | 34 i4 j1 2>3x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << MethodOf(c.method).Token << " on " << ::testing::PrintToString(c.values));
    const std::string trace = Trace(RecordSteps(c.method, ValuesOf(c.values), static_cast<int>(c.values.size())));
    EXPECT_EQ(trace.substr(0, std::string(c.trace).size()), c.trace);
  }
}

// Every step keeps the elements after it and the counts so far; the last
// is sorted and has the method's own counts, as a sort page counts them.
TEST(StepRecord, KeepsTheElementsAndCountsOfEveryStep) {
  const std::vector<std::vector<int>> arrays = {
      {5, 3, 8, 1, 9, 2}, {4, 4, 4, 4}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {3, 6, 1, 5, 2, 4}, {-999, 999},
      {7, -3, 0, 7, -3, 12, 5, 5, 1, -8, 2, 9, 0, 4, 3, 11, -1, 6, 10, -5, 8, 13, -2, 14, 7}};
  for (const std::vector<int>& values : arrays) {
    for (MethodId method : AllMethods) {
      SCOPED_TRACE(::testing::Message() << MethodOf(method).Token << " on " << ::testing::PrintToString(values));
      const int n = static_cast<int>(values.size());
      const StepRecord record = RecordSteps(method, ValuesOf(values), n);
      ASSERT_FALSE(record.Steps.empty());
      std::vector<int> replay = values;
      std::vector<int> second(values.size());  // B, of merge sort
      SortCounts counts;
      for (const RecordedStep& kept : record.Steps) {
        const StepExchange& exchange = kept.Step.Exchange;
        ++counts.Comparisons;
        counts.Exchanges += kept.Step.Exchanged();
        counts.Moves += MovesPerExchange * kept.Step.Exchanged() + static_cast<long>(kept.Step.Moves.size());
        if (kept.Step.Exchanged()) std::swap(replay[exchange.First - 1], replay[exchange.Second - 1]);
        for (const StepMove& move : kept.Step.Moves) {
          if (move.To == HeldPlace) {
            EXPECT_EQ(move.Value, replay[move.From - 1]) << "y takes the element where it stands";
            continue;
          }
          (InSecond(move.To) ? second[PositionInSecond(move.To) - 1] : replay[move.To - 1]) = move.Value;
        }
        ASSERT_EQ(kept.Counts, counts);
        ASSERT_TRUE(std::equal(replay.begin(), replay.end(), kept.Values.begin()));
        for (size_t p = 0; p < second.size(); ++p) {
          if (kept.SecondWritten.test(p)) {
            ASSERT_EQ(kept.Second[p], second[p]) << "B[" << p + 1 << "]";
          }
        }
      }
      ElementArray counted;
      std::copy(values.begin(), values.end(), counted.All().begin());
      EXPECT_EQ(record.Steps.back().Counts, CountedSort(method, counted, n));
      EXPECT_TRUE(std::is_sorted(replay.begin(), replay.end()));
      // A step a comparison: 300 at most.
      EXPECT_EQ(record.Steps.size(), static_cast<size_t>(counts.Comparisons));
      EXPECT_LE(record.Steps.size(), 300u);
    }
  }
}

TEST(StepRecord, TakesTwoToTwentyFiveElements) {
  EXPECT_EQ(RecordSteps(MethodId::SimpleExchange, ValuesOf({2, 1}), 2).Steps.size(), 1u);
  EXPECT_EQ(RecordSteps(MethodId::Bubble, ValuesOf(std::vector<int>(25, 1)), 25).Steps.size(), 300u);
  EXPECT_ANY_THROW(RecordSteps(MethodId::SimpleExchange, ValuesOf({2}), 1));
  EXPECT_ANY_THROW(RecordSteps(MethodId::SimpleExchange, ValuesOf({}), 26));
}

// The texts are the textbooks' own, with code page 437's ≥ (242) where
// they have it.
TEST(AlgorithmTexts, StandAsTheTextbooksWriteThem) {
  const AlgorithmText& improved = AlgorithmTextOf(MethodId::ImprovedBubble);
  ASSERT_EQ(improved.LineCount, 8);
  EXPECT_EQ(improved.Lines[1].View(), "Ciklus am\xA1g i\xF2"
                                      "2");
  EXPECT_EQ(improved.Lines[4].View(), "    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1]); cs:=j");
  EXPECT_EQ(AlgorithmTextOf(MethodId::Insertion).Lines[2].View(), "  Ciklus am\xA1g j\xF2"
                                                "1 \x82s A[j]>A[j+1]");
  EXPECT_EQ(AlgorithmTextOf(MethodId::SimpleExchange).Lines[0].View(), "Ciklus i=1-t\x93l N-1-ig");
  // The loops end where the text ends; the recursive methods' text is a procedure's.
  for (MethodId method : AllMethods) {
    const AlgorithmText& text = AlgorithmTextOf(method);
    if (text.ByParts == Parts::None) {
      EXPECT_EQ(text.Lines[text.LineCount - 1].View(), "Ciklus v\x82ge") << method;
    }
  }
  EXPECT_EQ(AlgorithmTextOf(MethodId::MinimumSelection).ThirdVariable, "m");
  EXPECT_EQ(AlgorithmTextOf(MethodId::ImprovedBubble).ThirdVariable, "cs");
}

TEST(AlgorithmTexts, TheInOrderPartFollowsEachMethodsRule) {
  struct Case {
    MethodId method;
    int i;
    PositionSpan part;
    PositionSpan span;
  };
  const PositionSpan none{1, 0};
  for (const Case& c : {Case{MethodId::SimpleExchange, 3, none, {1, 2}}, Case{MethodId::MinimumSelection, 1, none, {1, 0}},
                        Case{MethodId::Bubble, 4, none, {5, 6}}, Case{MethodId::ImprovedBubble, 6, none, {7, 6}},
                        Case{MethodId::ImprovedBubble, 2, none, {3, 6}}, Case{MethodId::Insertion, 2, none, {1, 1}},
                        Case{MethodId::Quick, 5, {4, 6}, {1, 3}}, Case{MethodId::Quick, 2, {1, 6}, {1, 0}},
                        Case{MethodId::Merge, 3, {1, 6}, {1, 0}}}) {
    const PositionSpan span = InOrderPart(AlgorithmTextOf(c.method), c.i, c.part, 6);
    EXPECT_EQ(span.First, c.span.First) << c.method << " " << c.i;
    EXPECT_EQ(span.Last, c.span.Last) << c.method << " " << c.i;
  }
}

}  // namespace
