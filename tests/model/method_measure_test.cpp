#include "support/method_print.h"
#include "model/method_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/sort_methods.h"
#include "support/fake_monotonic_clock.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;

// A work whose parts cost what the test says and note their order in
// `order`: o loads another array, p the pattern, s sorts.
struct ScriptedWork {
  FakeMonotonicClock& Clock;
  std::string& Order;
  std::vector<int64_t> SortCosts;  // of the timed sorts, in turn
  int64_t UntimedCost = 0;         // of each part that is not timed
  size_t TimedSorts = 0;

  TimedWork Work(int unlearningSorts) {
    auto patternLoaded = std::make_shared<bool>(false);
    return {[this, patternLoaded] {
              Order += 'o';
              *patternLoaded = false;
              Clock.Advance(UntimedCost);
            },
            [this, patternLoaded] {
              Order += 'p';
              *patternLoaded = true;
              Clock.Advance(UntimedCost);
            },
            [this, patternLoaded] {
              Order += 's';
              Clock.Advance(*patternLoaded ? SortCosts[TimedSorts++ % SortCosts.size()] : UntimedCost);
            },
            unlearningSorts};
  }
};

TEST(SamplingRule, TimesEachSortOfThePatternAloneAfterSortsOfOtherArrays) {
  FakeMonotonicClock clock;
  std::string order;
  ScriptedWork scripted{clock, order, {2500}, 1'000'000};
  const PreciseTime time = FirstRunTimes(clock, {scripted.Work(3)})[0];
  std::string expected;
  for (int sample = 0; sample < SampleCount; ++sample) expected += "osososps";
  EXPECT_EQ(order, expected);
  // Nothing untimed counts, however long it takes.
  EXPECT_DOUBLE_EQ(time.Microseconds, 2.5);
  EXPECT_EQ(time.SpreadPercent, 0);
}

TEST(SamplingRule, TakesTheClocksReadingCostOffAndNeverGoesBelowZero) {
  struct Case {
    int64_t step_per_reading, sort;
    double microseconds;
  };
  // A reading's cost is in every interval, an empty one too.
  for (const Case& c : {Case{0, 2500, 2.5}, Case{50, 2500, 2.5}, Case{0, 1'907'500, 1907.5}, Case{30, 0, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << c.sort << " ns a sort, " << c.step_per_reading << " ns a reading");
    FakeMonotonicClock clock(c.step_per_reading);
    std::string order;
    ScriptedWork scripted{clock, order, {c.sort}, 700};
    EXPECT_NEAR(FirstRunTimes(clock, {scripted.Work(1)})[0].Microseconds, c.microseconds, 1e-9);
  }
}

TEST(SamplingRule, TakesTheMedianOfElevenSamplesSoOutliersDoNotCount) {
  FakeMonotonicClock clock;
  std::string order;
  // The median is 5 ms where the mean would be 6.9 and the least 1.
  ScriptedWork scripted{clock, order, {}, 0};
  for (int64_t cost : {5, 1, 9, 2, 30, 7, 3, 1, 8, 4, 6}) scripted.SortCosts.push_back(cost * Millisecond);
  EXPECT_DOUBLE_EQ(FirstRunTimes(clock, {scripted.Work(1)})[0].Microseconds, 5000);
  EXPECT_EQ(scripted.TimedSorts, 11u);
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

TEST(SamplingRule, SamplesForTenMillisecondsAndMoreWhileTheSpreadIsAboveFivePercentUpToFifty) {
  struct Case {
    const char* what;
    std::vector<int64_t> sortCosts;  // nanoseconds, a sample each, in turn
    int64_t untimedCost;             // of each untimed part: a sample has three
    size_t samples;
    double spread;
  };
  for (const Case& c : {
           Case{"quiet: eleven", {2'000'000}, 500'000, 11, 0},
           // 2,0 2,1 1,9 ms: the median 2,0 and half of them 0,1 from it
           Case{"a spread of exactly 5% is quiet", {2'000'000, 2'100'000, 1'900'000}, 500'000, 11, 5},
           // Each sample spends 1,5 ms untimed besides its sort of about
           // 2 ms: the fifteenth passes the 50 ms.
           Case{"just above 5%: until the budget", {2'000'000, 2'100'001, 1'899'999}, 500'000, 15, 5.00005},
           // Just over 0,1 ms a sample: the hundredth passes the ten milliseconds.
           Case{"quick: ten milliseconds' worth", {2'000}, 32'667, 100, 0},
       }) {
    SCOPED_TRACE(c.what);
    FakeMonotonicClock clock;
    std::string order;
    ScriptedWork scripted{clock, order, c.sortCosts, c.untimedCost};
    const PreciseTime time = FirstRunTimes(clock, {scripted.Work(1)})[0];
    EXPECT_EQ(scripted.TimedSorts, c.samples);
    EXPECT_NEAR(time.SpreadPercent, c.spread, 1e-9);
    EXPECT_DOUBLE_EQ(time.Microseconds, c.sortCosts[0] / 1000.0);
  }
}

TEST(SamplingRule, SamplesEachWorkInTurnEachWithItsOwnBudget) {
  FakeMonotonicClock clock;
  std::string quietOrder, noisyOrder, order;
  ScriptedWork quiet{clock, quietOrder, {2'000'000}, 500'000};
  ScriptedWork noisy{clock, noisyOrder, {2'000'000, 2'100'001, 1'899'999}, 500'000};
  const auto logged = [&order](char name, TimedWork work) {
    work.Sort = [&order, name, sort = work.Sort] {
      order += name;
      sort();
    };
    return work;
  };
  const std::vector<PreciseTime> times = FirstRunTimes(clock, {logged('q', quiet.Work(1)), logged('n', noisy.Work(1))});
  // Turn about while both want samples, then the noisy one alone until its
  // own 50 ms are spent, as if it were timed alone.
  std::string expected;
  for (int i = 0; i < 11; ++i) expected += "qqnn";
  EXPECT_EQ(order, expected + "nnnnnnnn");
  EXPECT_EQ(quiet.TimedSorts, 11u);
  EXPECT_EQ(noisy.TimedSorts, 15u);
  EXPECT_DOUBLE_EQ(times[0].SpreadPercent, 0);
  EXPECT_NEAR(times[1].SpreadPercent, 5.00005, 1e-9);
}

// As many as make 79 200 comparisons between two samples: those of 16
// sorts of 100 elements by a method that compares every pair, 4 of 200,
// and more than a hundred of quick sort's 722 on 100.
TEST(UnlearningSorts, GiveOtherArraysSeventyNineThousandComparisonsBetweenTwoSamples) {
  struct Case {
    long comparisons;
    int sorts;
  };
  for (const Case& c : {Case{4950, 16}, Case{4949, 17}, Case{19900, 4}, Case{39903, 2}, Case{39600, 2},
                        Case{39601, 2}, Case{79200, 1}, Case{79201, 1}, Case{499500, 1}, Case{722, 110},
                        Case{1, 79200}, Case{0, 79200}})
    EXPECT_EQ(UnlearningSorts(c.comparisons), c.sorts) << c.comparisons << " comparisons";
}

// The untimed sorts must run the timed sort's own code on other orders of
// the same values, and the timed one the pattern itself.
TEST(FirstSortsOf, SortsOtherOrdersOfThePatternsValuesAndThenThePatternItself) {
  ElementArray pattern;
  RandomGenerator random{7};
  for (int i = 1; i <= 150; ++i) pattern[i] = static_cast<int16_t>(random.Below(150));
  pattern[151] = -1;  // past n: no part may touch it
  const std::vector<int16_t> values(pattern.All().begin(), pattern.All().begin() + 150);
  std::vector<int16_t> ascending = values;
  std::sort(ascending.begin(), ascending.end());
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(MethodName(method));
    SortScratch scratch;
    const TimedWork work = FirstSortsOf(method, pattern, 150, scratch);
    // As many as the method's comparisons on another order of the values
    // ask for: those of every pair, 11 175, for the methods that compare
    // every pair in any order, and many more for the fast ones.
    const int everyPair = UnlearningSorts(150 * 149 / 2);
    if (method == MethodId::SimpleExchange || method == MethodId::MinimumSelection || method == MethodId::Bubble) {
      EXPECT_EQ(work.UnlearningSorts, everyPair);
    } else {
      EXPECT_GE(work.UnlearningSorts, everyPair);
    }
    if (method == MethodId::Quick || method == MethodId::Merge) {
      EXPECT_GE(work.UnlearningSorts, 50);
    }
    const auto first150 = [&scratch] {
      return std::vector<int16_t>(scratch.Sorting.All().begin(), scratch.Sorting.All().begin() + 150);
    };
    std::vector<int16_t> previous = values;
    for (int other = 0; other < 3; ++other) {
      work.LoadOther();
      std::vector<int16_t> shuffled = first150();
      EXPECT_NE(shuffled, previous);
      previous = shuffled;
      std::sort(shuffled.begin(), shuffled.end());
      EXPECT_EQ(shuffled, ascending);
      work.Sort();
      EXPECT_EQ(first150(), ascending);
    }
    work.LoadPattern();
    EXPECT_EQ(first150(), values);
    work.Sort();
    EXPECT_EQ(first150(), ascending);
    EXPECT_EQ(scratch.Sorting[151], -1);
  }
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

// A clock that stands still between ticks, as a browser's does: its time
// moves on at every reading and whenever the test adds to it, but it reads
// only the last whole tick.
class TickingClock final : public MonotonicClock {
 public:
  TickingClock(int64_t tick, int64_t perReading) : tick_(tick), per_reading_(perReading) {}
  int64_t Now() override {
    time_ += per_reading_;
    return time_ / tick_ * tick_;
  }
  void Advance(int64_t nanoseconds) { time_ += nanoseconds; }

 private:
  int64_t tick_, per_reading_;
  int64_t time_ = 0;
};

TEST(ClockTick, IsTheStepOfAClockThatStandsStillAndNothingForOneThatMovesAtEveryReading) {
  FakeMonotonicClock moving(50), stopped(0);
  EXPECT_EQ(ClockTick(moving), 0);
  EXPECT_EQ(ClockTick(stopped), 0);
  struct Case {
    int64_t tick, perReading;
  };
  for (const Case& c : {Case{100'000, 40}, Case{5'000, 40}, Case{1'000'000, 70}, Case{500, 40}}) {
    TickingClock clock(c.tick, c.perReading);
    EXPECT_EQ(ClockTick(clock), c.tick) << c.tick << " ns ticks";
  }
}

// A work on a ticking clock: its sorts cost what the test says, and its
// untimed parts shift where a sort starts between two ticks.
struct TickedWork {
  TickingClock& Clock;
  int64_t SortCost, UntimedCost;
  int TimedSorts = 0;

  TimedWork Work() {
    auto patternLoaded = std::make_shared<bool>(false);
    return {[this, patternLoaded] {
              *patternLoaded = false;
              Clock.Advance(UntimedCost);
            },
            [patternLoaded] { *patternLoaded = true; },
            [this, patternLoaded] {
              TimedSorts += *patternLoaded;
              Clock.Advance(*patternLoaded ? SortCost : UntimedCost);
            },
            2};
  }
};

// A sort of a few microseconds on a clock of 100 µs ticks: each sample
// reads no tick or one, their mean comes near the time, and the figure
// shows no digit its error does not support.
TEST(SamplingRule, OnACoarseClockTakesTheMeanAndShowsOnlyTheDigitsItSupports) {
  struct Case {
    int64_t tick, sortCost;
  };
  for (const Case& c : {Case{100'000, 15'000}, Case{100'000, 2'400}, Case{5'000, 15'000}, Case{1'000'000, 400'000}}) {
    SCOPED_TRACE(::testing::Message() << c.sortCost << " ns sorts, " << c.tick << " ns ticks");
    TickingClock clock(c.tick, 40);
    TickedWork ticked{clock, c.sortCost, 37'013};
    const PreciseTime time = FirstRunTimes(clock, {ticked.Work()})[0];
    const double error = time.Microseconds * time.SpreadPercent / 100;
    EXPECT_NEAR(time.Microseconds, c.sortCost / 1000.0, 3 * error);
    EXPECT_GT(ticked.TimedSorts, SampleCount);
    // The figure's last digit is the error's first.
    EXPECT_LE(time.Resolution, error);
    EXPECT_GT(time.Resolution * 10, error);
    EXPECT_DOUBLE_EQ(std::pow(10.0, std::round(std::log10(time.Resolution))), time.Resolution);
  }
}

// A sort far shorter than a 1 ms tick, too short for any sample to read
// one: the samples go on to the budget, and the time reads as below the
// power of ten over three ticks per sample, all that they can tell.
TEST(SamplingRule, OnACoarseClockATimeNotToldFromNothingReadsAsBelowABound) {
  TickingClock clock(1'000'000, 40);
  TickedWork ticked{clock, 0, 37'013};
  const PreciseTime time = FirstRunTimes(clock, {ticked.Work()})[0];
  // Each sample spends four untimed parts of 37 µs.
  EXPECT_GT(ticked.TimedSorts * 4 * 37'013, CoarseSamplingBudgetNanoseconds * 9 / 10);
  EXPECT_GE(time.Resolution, 3 * 1000.0 / ticked.TimedSorts);
  EXPECT_LT(time.Resolution, 10 * 3 * 1000.0 / ticked.TimedSorts);
  EXPECT_EQ(MicrosecondsText(time.Microseconds, time.Resolution).substr(0, 2), "< ");
  EXPECT_EQ(time.SpreadPercent, 100);
}

TEST(MicrosecondsText, WithAResolutionShowsNoFinerDigitAndNeverMoreThanTheScreensOwn) {
  struct Case {
    double microseconds, resolution;
    const char* text;
  };
  for (const Case& c : {Case{16.4, 1, "16"}, Case{15.27, 0.1, "15,3"}, Case{1734, 10, "1730"}, Case{1734, 1, "1734"},
                        Case{0.4, 1, "< 1"}, Case{0, 10, "< 10"}, Case{0.523, 0.001, "0,52"},
                        Case{1907.46, 0.01, "1907,5"}, Case{0.0523, 0.01, "0,05"}}) {
    EXPECT_EQ(MicrosecondsText(c.microseconds, c.resolution), c.text) << c.microseconds << " to " << c.resolution;
  }
}

ElementArray Descending(int n) {
  ElementArray a;
  for (int i = 1; i <= n; ++i) a[i] = static_cast<int16_t>(n - i);
  return a;
}

TEST(MeasureMethod, CountsItsOwnRunAndLeavesThePatternAlone) {
  const ElementArray pattern = Descending(100);
  FakeMonotonicClock clock(Millisecond);
  const std::array<MethodFigures, MethodCount> measures = MeasureAllMethods(pattern, 100, clock);
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(MethodOf(method).Token);
    const size_t m = IndexOf(method);
    ElementArray counted = pattern;
    EXPECT_EQ(measures[m].Counts, CountedSort(method, counted, 100));
    EXPECT_TRUE(measures[m].Sorted);
    EXPECT_EQ(measures[m].Microseconds, 0.0);  // every reading a millisecond on, and nothing more
  }
  EXPECT_EQ(pattern.All(), Descending(100).All());
}

}  // namespace
