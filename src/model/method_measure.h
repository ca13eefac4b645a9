#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "console/monotonic_clock.h"
#include "model/element_array.h"
#include "model/sort_methods.h"

// What one method does with positions 1..n of a pattern, measured without a
// screen: the sort page, the comparison page and the command-line table all
// show these figures.
struct MethodFigures {
  SortCounts Counts;        // from a counted run of its own
  double Microseconds = 0;  // one sort of the pattern, copy cost taken off, never below 0
  bool Sorted = false;      // the counted run left the pattern's values ascending
};

MethodFigures MeasureMethod(int method, const ElementArray& pattern, int n, MonotonicClock& clock);

// Methods 1..MethodCount in the sorting menu's order, each on the same pattern.
std::array<MethodFigures, MethodCount> MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock);

// The sampling rule. A sort of 1000 entries takes microseconds, far less
// than a clock reading resolves reliably, so each sample repeats the work
// until MinimumSampleNanoseconds have passed, and the median of SampleCount
// samples keeps a preempted sample from counting.
constexpr int SampleCount = 11;
constexpr int64_t MinimumSampleNanoseconds = 1'000'000;

// Nanoseconds one repetition takes, by the sampling rule.
double MedianNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition);

// Microseconds "copy, then sort" takes beyond the copy alone, both measured
// by the sampling rule; never below 0.
double MicrosecondsBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                              const std::function<void()>& copyAndSort);

// One decimal, by default with the screen's decimal comma: "1907,5", "0,2";
// below 0 reads "0,0". Files for other programs ask for a decimal point.
std::string MicrosecondsText(double microseconds, char decimalMark = ',');
