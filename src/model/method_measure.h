#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/element_array.h"
#include "model/sort_methods.h"
#include "runtime/monotonic_clock.h"

// What one method does with positions 1..n of a pattern, measured without a
// screen: the sort page, the comparison page and the command-line table all
// show these figures.
struct MethodFigures {
  SortCounts Counts;         // from a counted run of its own
  double Microseconds = 0;   // one sort of the pattern, copy cost taken off, never below 0
  double SpreadPercent = 0;  // how far its samples stray from it, see SpreadPercent
  bool Sorted = false;       // the counted run left the pattern's values ascending
};

MethodFigures MeasureMethod(int method, const ElementArray& pattern, int n, MonotonicClock& clock);

// Methods 1..MethodCount in the sorting menu's order, each on the same pattern.
std::array<MethodFigures, MethodCount> MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock);

// The sampling rule. A sort of 1000 entries takes microseconds, far less
// than a clock reading resolves reliably, so each sample repeats the work
// until MinimumSampleNanoseconds have passed, and the median of at least
// SampleCount samples keeps a preempted sample from counting. While the
// samples stray more than QuietSpreadPercent, more are taken, up to
// SamplingBudgetNanoseconds for a method: a busy machine gets a longer
// look, and five methods still take a quarter of a second at most.
constexpr int SampleCount = 11;
constexpr int64_t MinimumSampleNanoseconds = 1'000'000;
constexpr double QuietSpreadPercent = 5.0;
constexpr int64_t SamplingBudgetNanoseconds = 50'000'000;

// The middle value; of an even count, the mean of the two middle ones.
double Median(std::vector<double> values);

// The median absolute deviation of the samples as a percentage of their
// median: half of them lie within that much of the median. 0 for a median
// of 0 or below.
double SpreadPercent(const std::vector<double>& samples);

// Nanoseconds one repetition takes in one sample.
double SampleNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition);

// Nanoseconds one repetition takes: the median of SampleCount samples.
double MedianNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition);

struct PreciseTime {
  double Microseconds = 0;  // never below 0
  double SpreadPercent = 0;
};

struct TimedWork {
  std::function<void()> Copy;
  std::function<void()> CopyAndSort;
};

// What each "copy, then sort" takes beyond its copy alone: the copy by
// MedianNanoseconds, the sort sampled by the whole rule above, one sample
// of each work in turn.
std::vector<PreciseTime> TimesBeyondCopy(MonotonicClock& clock, const std::vector<TimedWork>& work);

// TimesBeyondCopy of one work.
PreciseTime TimeBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                           const std::function<void()>& copyAndSort);

// The microseconds of TimeBeyondCopy.
double MicrosecondsBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                              const std::function<void()>& copyAndSort);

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
// "< 0,01" below what the clock resolves, so that no time reads 0,0.
std::string MicrosecondsText(double microseconds);

// A time for other programs: microseconds with a decimal point and three
// decimals, "1907.465", "0.052", "0.000".
std::string MicrosecondsFigure(double microseconds);
