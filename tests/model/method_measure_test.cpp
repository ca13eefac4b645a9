#include "model/method_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/fake_monotonic_clock.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;

// Each repetition moves the clock on by the next of the given costs.
std::function<void()> Costing(FakeMonotonicClock& clock, std::vector<int64_t> costs, size_t& calls) {
  return [&clock, costs, &calls] { clock.Advance(costs[calls++ % costs.size()]); };
}

TEST(SamplingRule, RepeatsUntilAMillisecondHasPassedAndDividesByTheRepetitions) {
  FakeMonotonicClock clock;
  size_t calls = 0;
  EXPECT_DOUBLE_EQ(MedianNanoseconds(clock, Costing(clock, {300}, calls)), 1'000'200.0 / 3334);
  EXPECT_EQ(calls, 11u * 3334);  // 3333 repetitions make 999 900 ns, one short
  EXPECT_EQ(clock.Readings, 11 + 11 * 3334);
}

TEST(SamplingRule, TakesTheMedianOfElevenSamplesSoOutliersDoNotCount) {
  FakeMonotonicClock clock;
  size_t calls = 0;
  // A sample per repetition, since each takes a millisecond or more; the
  // median is 5 ms where the mean would be 6.9 and the least 1.
  const std::vector<int64_t> costs = {5, 1, 9, 2, 30, 7, 3, 1, 8, 4, 6};
  std::vector<int64_t> nanoseconds;
  for (int64_t cost : costs) nanoseconds.push_back(cost * Millisecond);
  EXPECT_DOUBLE_EQ(MedianNanoseconds(clock, Costing(clock, nanoseconds, calls)), 5.0 * Millisecond);
  EXPECT_EQ(calls, 11u);
}

TEST(SamplingRule, TakesTheCopyOffAndNeverGoesBelowZero) {
  struct Case {
    int64_t step_per_reading, copy, copy_and_sort;
    double microseconds;
  };
  // Reading the clock costs both measurements alike and cancels out.
  for (const Case& c : {Case{0, 400, 2900, 2.5}, Case{50, 400, 2900, 2.5}, Case{0, 2000, 1'909'500, 1907.5},
                        Case{0, 500, 450, 0.0}, Case{0, 500, 500, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << c.copy << " ns copy, " << c.copy_and_sort << " ns with the sort, "
                                      << c.step_per_reading << " ns a reading");
    FakeMonotonicClock clock(c.step_per_reading);
    size_t copies = 0, sorts = 0;
    EXPECT_NEAR(
        MicrosecondsBeyondCopy(clock, Costing(clock, {c.copy}, copies), Costing(clock, {c.copy_and_sort}, sorts)),
        c.microseconds, 1e-9);
  }
}

TEST(Spread, IsTheMedianAbsoluteDeviationAsAPercentageOfTheMedian) {
  struct Case {
    const char* what;
    std::vector<double> samples;
    double median, spread;
  };
  for (const Case& c : {
           // deviations 1, 2, 0, 2, 1: their median 1 of the median 10
           Case{"odd count", {9, 12, 10, 8, 11}, 10, 10},
           // median (10 + 12) / 2 = 11; deviations 3, 1, 1, 5: median 2
           Case{"even count", {8, 10, 12, 16}, 11, 200.0 / 11},
           Case{"all equal", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, 7, 0},
           // the outlier moves neither the median nor the spread
           Case{"one outlier", {100, 101, 99, 100, 102, 98, 100, 5000, 100, 101, 99}, 100, 1},
           Case{"a median of 0", {0, 0, 3}, 0, 0},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(Median(c.samples), c.median);
    EXPECT_DOUBLE_EQ(SpreadPercent(c.samples), c.spread);
  }
}

TEST(SamplingRule, SamplesMoreWhileTheSpreadIsAboveFivePercentUpToFiftyMilliseconds) {
  struct Case {
    const char* what;
    std::vector<int64_t> sortCosts;  // nanoseconds, a sample each, in turn; the copy's 1000 come off
    size_t samples;
    double spread;
  };
  for (const Case& c : {
           Case{"quiet: eleven", {2'001'000}, 11, 0},
           // 2,0 2,1 1,9 ms: the median 2,0 and half of them 0,1 from it
           Case{"a spread of exactly 5% is quiet", {2'001'000, 2'101'000, 1'901'000}, 11, 5},
           // The copy's eleven samples take 11 ms of the 50; the twentieth
           // sample passes them.
           Case{"just above 5%: until the budget", {2'001'000, 2'101'001, 1'900'999}, 20, 5.00005},
       }) {
    SCOPED_TRACE(c.what);
    FakeMonotonicClock clock;
    size_t copies = 0, sorts = 0;
    const PreciseTime time = TimeBeyondCopy(clock, Costing(clock, {1000}, copies), Costing(clock, c.sortCosts, sorts));
    EXPECT_EQ(copies, 11u * 1000);
    EXPECT_EQ(sorts, c.samples);
    EXPECT_NEAR(time.SpreadPercent, c.spread, 1e-9);
    EXPECT_DOUBLE_EQ(time.Microseconds, 2000);
  }
}

TEST(SamplingRule, SamplesEachWorkInTurnEachWithItsOwnBudget) {
  FakeMonotonicClock clock;
  std::string order;
  size_t copies = 0, quiet = 0, noisy = 0;
  const auto logged = [&order](char name, std::function<void()> work) {
    return [&order, name, work] {
      order += name;
      work();
    };
  };
  const std::vector<TimedWork> work = {
      {Costing(clock, {1000}, copies), logged('q', Costing(clock, {2'001'000}, quiet))},
      {Costing(clock, {1000}, copies), logged('n', Costing(clock, {2'001'000, 2'101'001, 1'900'999}, noisy))},
  };
  const std::vector<PreciseTime> times = TimesBeyondCopy(clock, work);
  // Turn about while both want samples, then the noisy one alone until its
  // own 50 ms are spent, as if it were timed alone.
  std::string expected;
  for (int i = 0; i < 11; ++i) expected += "qn";
  EXPECT_EQ(order, expected + std::string(9, 'n'));
  EXPECT_EQ(quiet, 11u);
  EXPECT_EQ(noisy, 20u);
  EXPECT_DOUBLE_EQ(times[0].SpreadPercent, 0);
  EXPECT_NEAR(times[1].SpreadPercent, 5.00005, 1e-9);
}

// A comma on the screen, one decimal from a microsecond, two significant
// digits below it and no number below what the clock resolves; the
// command line's CSV has a point and three decimals.
TEST(MicrosecondsText, NeverReadsZeroAndKeepsTwoSignificantDigitsBelowOneMicrosecond) {
  struct Case {
    double microseconds;
    const char* text;
    const char* figure;
  };
  for (const Case& c : {Case{1907.5, "1907,5", "1907.500"}, Case{12.96, "13,0", "12.960"},
                        Case{123456.78, "123456,8", "123456.780"}, Case{1.0, "1,0", "1.000"},
                        Case{0.999, "1,00", "0.999"}, Case{0.52, "0,52", "0.520"}, Case{0.1, "0,10", "0.100"},
                        Case{0.052, "0,052", "0.052"}, Case{0.01, "0,010", "0.010"},
                        Case{0.0099, "< 0,01", "0.010"}, Case{0.0, "< 0,01", "0.000"}, Case{-3.7, "< 0,01", "0.000"}}) {
    EXPECT_EQ(MicrosecondsText(c.microseconds), c.text) << c.microseconds;
    EXPECT_EQ(MicrosecondsFigure(c.microseconds), c.figure) << c.microseconds;
  }
}

ElementArray Descending(int n) {
  ElementArray a;
  for (int i = 1; i <= n; ++i) a[i] = static_cast<int16_t>(n - i);
  return a;
}

TEST(MeasureMethod, CountsItsOwnRunAndLeavesThePatternAlone) {
  const ElementArray pattern = Descending(100);
  const long all_pairs = 100 * 99 / 2;
  FakeMonotonicClock clock(Millisecond);
  const std::array<MethodFigures, MethodCount> measures = MeasureAllMethods(pattern, 100, clock);
  const std::array<SortCounts, MethodCount> expected = {{{all_pairs, all_pairs},
                                                         {all_pairs, 99},
                                                         {all_pairs, all_pairs},
                                                         {all_pairs, all_pairs},
                                                         {all_pairs, all_pairs}}};
  for (int m = 0; m < MethodCount; ++m) {
    SCOPED_TRACE(MethodName(m + 1));
    EXPECT_EQ(measures[m].Counts, expected[m]);
    EXPECT_TRUE(measures[m].Sorted);
    EXPECT_EQ(measures[m].Microseconds, 0.0);  // every reading a millisecond on: copy and sort cost alike
  }
  EXPECT_EQ(pattern.All(), Descending(100).All());
}

}  // namespace
