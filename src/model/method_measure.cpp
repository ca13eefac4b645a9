#include "model/method_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  measure.Microseconds = MicrosecondsBeyondCopy(
      clock, [&] { scratch = pattern; },
      [&] {
        scratch = pattern;
        SortWith(method, scratch, n, plain);
      });
  return measure;
}

std::array<MethodFigures, MethodCount> MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock) {
  std::array<MethodFigures, MethodCount> measures;
  for (int method = 1; method <= MethodCount; ++method) measures[method - 1] = MeasureMethod(method, pattern, n, clock);
  return measures;
}

double MedianNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition) {
  std::array<double, SampleCount> samples;
  for (double& sample : samples) {
    const int64_t start = clock.Nanoseconds();
    int64_t elapsed = 0;
    long repetitions = 0;
    do {
      repetition();
      ++repetitions;
      elapsed = clock.Nanoseconds() - start;
    } while (elapsed < MinimumSampleNanoseconds);
    sample = static_cast<double>(elapsed) / static_cast<double>(repetitions);
  }
  std::nth_element(samples.begin(), samples.begin() + SampleCount / 2, samples.end());
  return samples[SampleCount / 2];
}

double MicrosecondsBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                              const std::function<void()>& copyAndSort) {
  const double copyNanoseconds = MedianNanoseconds(clock, copy);
  const double totalNanoseconds = MedianNanoseconds(clock, copyAndSort);
  return std::max(0.0, (totalNanoseconds - copyNanoseconds) / 1000.0);
}

std::string MicrosecondsText(double microseconds, char decimalMark) {
  const long long tenths = std::llround(std::max(0.0, microseconds) * 10.0);
  return std::to_string(tenths / 10) + decimalMark + std::to_string(tenths % 10);
}
