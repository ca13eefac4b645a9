#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/element_array.h"
#include "model/sort_methods.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"

// What one method does with positions 1..n of a pattern, measured without a
// screen: the sort page, the comparison page and the command-line table all
// show these figures.
struct MethodFigures {
  SortCounts Counts;         // from a counted run of its own
  double Microseconds = 0;   // one sort of the pattern, not learned, never below 0
  double SpreadPercent = 0;  // how far its samples stray from it, see SpreadPercent
  double Resolution = 0;     // the finest digit the time supports, see PreciseTime
  bool Sorted = false;       // the counted run left the pattern's values ascending
};

MethodFigures MeasureMethod(MethodId method, const ElementArray& pattern, int n, MonotonicClock& clock);

// Every method, in the table's order, each on the same pattern.
using MethodMeasures = std::array<MethodFigures, MethodCount>;
MethodMeasures MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock);

// The sampling rule. The class is to see how long a method takes on an
// array it meets for the first time. A processor that sorts the same few
// hundred elements over and over learns which way each comparison goes and
// runs up to three times as fast, so no sample repeats the pattern's sort:
// each times one sort of it, alone, after the same code has sorted other
// arrays untimed (the pattern's values in new orders), enough of them that
// the processor has forgotten the pattern (see UnlearningSorts). The
// median of the samples keeps a preempted one from counting; there are at
// least SampleCount of them, and they go on for MinimumSamplingNanoseconds
// at least, untimed sorts included, so that a short sort is not judged by
// one busy stretch of a few milliseconds. While the samples stray more than
// QuietSpreadPercent, more are taken, up to SamplingBudgetNanoseconds for a
// method: a busy machine gets a longer look, and the methods still take
// about a quarter of a second.
constexpr int SampleCount = 11;
constexpr int64_t MinimumSamplingNanoseconds = 10'000'000;
constexpr double QuietSpreadPercent = 5.0;
constexpr int64_t SamplingBudgetNanoseconds = 50'000'000;

// A processor remembers the way of some ten thousand comparisons. Sorting
// 100 elements forgot the last sort of them only after 16 sorts of other
// arrays, of 4950 comparisons each, 200 elements after 4: a method sorts
// other arrays until they have made this many comparisons between them.
// Quick sort and merge sort compare a few hundred times on 100 elements,
// so they sort a hundred other arrays and more.
constexpr long UnlearningComparisons = 16 * 4950;

// A clock that stands still between ticks cannot time a sort shorter than
// a few of them: a browser rounds its time to 5 µs, 100 µs or 1 ms against
// timing attacks. From a tick of CoarseTickNanoseconds on, each sample still
// times one sort of the pattern after its untimed sorts, but the time is the
// mean of the samples, not their median: a sample reads whole ticks, as
// often one too many as one too few, since the sort starts anywhere between
// two ticks, so that the mean comes near the time where the median would
// read a whole tick or none. The spread is then how far the mean may be off
// (its standard error, never less than a tick and a half over the samples),
// more samples are taken while that is above QuietSpreadPercent, up to
// CoarseSamplingBudgetNanoseconds a method, and the time is shown to no
// finer a digit than it supports, or as below a power of ten where it is
// within twice its error of nothing.
constexpr int64_t CoarseTickNanoseconds = 1'000;
constexpr int64_t CoarseSamplingBudgetNanoseconds = 200'000'000;

// The step of a clock that stands still between ticks: the least difference
// of two readings that differ, when some reading came twice in a row before
// the clock had moved three times (or in 100 000 readings); 0 for a clock
// that moves at every reading, as the system's does.
int64_t ClockTick(MonotonicClock& clock);

// How many other arrays a method sorts between two samples when it makes
// the given comparisons on one: at least one.
int UnlearningSorts(long comparisonsOfOne);

// The middle value; of an even count, the mean of the two middle ones.
double Median(std::vector<double> values);

// The median absolute deviation of the samples as a percentage of their
// median: half of them lie within that much of the median. 0 for a median
// of 0 or below.
double SpreadPercent(const std::vector<double>& samples);

struct PreciseTime {
  double Microseconds = 0;  // never below 0
  double SpreadPercent = 0;
  // On a coarse clock a power of ten: the finest digit of the time that its
  // samples support, or, for a time they cannot tell from nothing, the
  // power of ten it lies below; 0 where every digit the screen shows is
  // supported.
  double Resolution = 0;
};

// One method's sort, in three parts: the sort runs the same code on
// whatever was loaded last, so that the untimed sorts teach the processor
// the very branches the timed one takes.
struct TimedWork {
  std::function<void()> LoadOther;    // another array of the pattern's values
  std::function<void()> LoadPattern;  // the array the page shows
  std::function<void()> Sort;         // what was loaded, the only part timed
  int UnlearningSorts = 1;            // LoadOther and Sort before each sample
};

// What a method's timed work sorts, and the generator that orders the
// other arrays: a fixed seed, so that a measure does the same work each time.
struct SortScratch {
  ElementArray Sorting;
  RandomGenerator Random{20261213};
};

// The method's sort of positions 1..n of the pattern as FirstRunTimes
// takes it, counting nothing, under a watch that compiles away; the other
// arrays are the pattern's values shuffled. The scratch must outlive it.
TimedWork FirstSortsOf(MethodId method, const ElementArray& pattern, int n, SortScratch& scratch);

// What one sort of each work's pattern takes, sampled by the rule above,
// one sample of each work in turn; the clock's own reading cost is taken
// off.
std::vector<PreciseTime> FirstRunTimes(MonotonicClock& clock, const std::vector<TimedWork>& work);

constexpr char PlusMinus = '\xF1';  // "±" in code page 437

// A spread on the screen: "±4,2%".
std::string SpreadText(double percent);

// One decimal, like MicrosecondsText: "4,2", or "4.2" for other programs.
std::string PercentText(double percent, char decimalMark = ',');

// Below this, a time beyond the copy is the noise of the subtraction, not a
// figure: a hundredth of a microsecond is ten nanoseconds, a few
// instructions, which one clock reading of the samples cannot tell apart.
constexpr double ResolvedMicroseconds = 0.01;

// A time as the screen shows it, with its decimal comma: one decimal from
// 1 µs ("1907,5"), two significant digits below ("0,52", "0,052"), and
// "< 0,01" below what the clock resolves, so that no time reads 0,0. With
// a resolution (see PreciseTime), no digit finer than it: "1908", "15",
// "< 1".
std::string MicrosecondsText(double microseconds, double resolution = 0);
// A method's time so, to the digit its samples support.
inline std::string MicrosecondsText(const MethodFigures& figures) {
  return MicrosecondsText(figures.Microseconds, figures.Resolution);
}

// A time for other programs: microseconds with a decimal point and three
// decimals, "1907.465", "0.052", "0.000".
std::string MicrosecondsFigure(double microseconds);
