#include "model/method_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr char PlusMinus = '\xF1';  // "±" in code page 437

std::string OneDecimal(double value, char decimalMark) {
  const long long tenths = std::llround(std::max(0.0, value) * 10.0);
  return std::to_string(tenths / 10) + decimalMark + std::to_string(tenths % 10);
}

}  // namespace

MethodFigures MeasureMethod(int method, const ElementArray& pattern, int n, MonotonicClock& clock) {
  MethodFigures measure;
  ElementArray counted = pattern;
  measure.Counts = CountedSort(method, counted, n);

  std::vector<int16_t> expected(pattern.All().begin(), pattern.All().begin() + n);
  std::sort(expected.begin(), expected.end());
  measure.Sorted = std::equal(expected.begin(), expected.end(), counted.All().begin());

  // The timed runs count nothing: the same method over the same checked
  // array, under a watch that compiles away.
  ElementArray scratch;
  PlainWatch plain;
  const PreciseTime time = TimeBeyondCopy(
      clock, [&] { scratch = pattern; },
      [&] {
        scratch = pattern;
        SortWith(method, scratch, n, plain);
      });
  measure.Microseconds = time.Microseconds;
  measure.SpreadPercent = time.SpreadPercent;
  return measure;
}

std::array<MethodFigures, MethodCount> MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock) {
  std::array<MethodFigures, MethodCount> measures;
  for (int method = 1; method <= MethodCount; ++method) measures[method - 1] = MeasureMethod(method, pattern, n, clock);
  return measures;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  if (values.size() % 2 == 1) return values[middle];
  const double upper = values[middle];
  const double lower = *std::max_element(values.begin(), values.begin() + middle);
  return (lower + upper) / 2;
}

double SpreadPercent(const std::vector<double>& samples) {
  const double median = Median(samples);
  if (median <= 0) return 0;
  std::vector<double> deviations;
  for (double sample : samples) deviations.push_back(std::abs(sample - median));
  return 100 * Median(deviations) / median;
}

double SampleNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition) {
  const int64_t start = clock.Nanoseconds();
  int64_t elapsed = 0;
  long repetitions = 0;
  do {
    repetition();
    ++repetitions;
    elapsed = clock.Nanoseconds() - start;
  } while (elapsed < MinimumSampleNanoseconds);
  return static_cast<double>(elapsed) / static_cast<double>(repetitions);
}

double MedianNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition) {
  std::vector<double> samples;
  while (samples.size() < SampleCount) samples.push_back(SampleNanoseconds(clock, repetition));
  return Median(samples);
}

PreciseTime TimeBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                           const std::function<void()>& copyAndSort) {
  const int64_t start = clock.Nanoseconds();
  const double copyNanoseconds = MedianNanoseconds(clock, copy);
  // Each sample is the sort alone, so the spread is the sort's own.
  std::vector<double> sorts;
  while (sorts.size() < SampleCount ||
         (SpreadPercent(sorts) > QuietSpreadPercent && clock.Nanoseconds() - start < SamplingBudgetNanoseconds))
    sorts.push_back(SampleNanoseconds(clock, copyAndSort) - copyNanoseconds);
  const double median = Median(sorts);
  return {std::max(0.0, median / 1000.0), SpreadPercent(sorts)};
}

double MicrosecondsBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                              const std::function<void()>& copyAndSort) {
  return TimeBeyondCopy(clock, copy, copyAndSort).Microseconds;
}

std::string SpreadText(double percent) { return PlusMinus + PercentText(percent) + "%"; }

std::string PercentText(double percent, char decimalMark) { return OneDecimal(percent, decimalMark); }

std::string MicrosecondsText(double microseconds, char decimalMark) { return OneDecimal(microseconds, decimalMark); }
