#include "model/method_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/decimal_text.h"

namespace {

// What the counted run shows: the counts, and whether the values came out
// ascending.
MethodFigures CountedFigures(int method, const ElementArray& pattern, int n) {
  MethodFigures figures;
  ElementArray counted = pattern;
  figures.Counts = CountedSort(method, counted, n);
  std::vector<int16_t> expected(pattern.All().begin(), pattern.All().begin() + n);
  std::sort(expected.begin(), expected.end());
  figures.Sorted = std::equal(expected.begin(), expected.end(), counted.All().begin());
  return figures;
}

// The timed runs count nothing: the same method over the same checked
// array, under a watch that compiles away. The sort stays inlined here
// rather than calling PlainSort: compiled inside that function, minimum
// selection's loop ran twice as slow.
TimedWork PlainSortOf(int method, const ElementArray& pattern, int n, ElementArray& scratch) {
  return {[&pattern, &scratch] { scratch = pattern; },
          [method, &pattern, n, &scratch] {
            PlainWatch plain;
            scratch = pattern;
            SortWith(method, scratch, n, plain);
          }};
}

}  // namespace

MethodFigures MeasureMethod(int method, const ElementArray& pattern, int n, MonotonicClock& clock) {
  MethodFigures figures = CountedFigures(method, pattern, n);
  ElementArray scratch;
  const PreciseTime time = TimesBeyondCopy(clock, {PlainSortOf(method, pattern, n, scratch)})[0];
  figures.Microseconds = time.Microseconds;
  figures.SpreadPercent = time.SpreadPercent;
  return figures;
}

std::array<MethodFigures, MethodCount> MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock) {
  std::array<MethodFigures, MethodCount> all;
  std::array<ElementArray, MethodCount> scratch;
  std::vector<TimedWork> work;
  for (int method = 1; method <= MethodCount; ++method) {
    all[method - 1] = CountedFigures(method, pattern, n);
    work.push_back(PlainSortOf(method, pattern, n, scratch[method - 1]));
  }
  const std::vector<PreciseTime> times = TimesBeyondCopy(clock, work);
  for (int m = 0; m < MethodCount; ++m) {
    all[m].Microseconds = times[m].Microseconds;
    all[m].SpreadPercent = times[m].SpreadPercent;
  }
  return all;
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
  const int64_t start = clock.Now();
  int64_t elapsed = 0;
  long repetitions = 0;
  do {
    repetition();
    ++repetitions;
    elapsed = clock.Now() - start;
  } while (elapsed < MinimumSampleNanoseconds);
  return static_cast<double>(elapsed) / static_cast<double>(repetitions);
}

double MedianNanoseconds(MonotonicClock& clock, const std::function<void()>& repetition) {
  std::vector<double> samples;
  while (samples.size() < SampleCount) samples.push_back(SampleNanoseconds(clock, repetition));
  return Median(samples);
}

std::vector<PreciseTime> TimesBeyondCopy(MonotonicClock& clock, const std::vector<TimedWork>& work) {
  struct Sampling {
    double CopyNanoseconds = 0;
    std::vector<double> Sorts;  // each the sort alone, so the spread is the sort's own
    int64_t Spent = 0;          // on this work's samples, its copy's included

    bool WantsMore() const {
      return Sorts.size() < SampleCount ||
             (SpreadPercent(Sorts) > QuietSpreadPercent && Spent < SamplingBudgetNanoseconds);
    }
  };
  std::vector<Sampling> samplings(work.size());
  for (size_t w = 0; w < work.size(); ++w) {
    const int64_t start = clock.Now();
    samplings[w].CopyNanoseconds = MedianNanoseconds(clock, work[w].Copy);
    samplings[w].Spent = clock.Now() - start;
  }
  // A sample of each in turn, so that a stretch of a busy machine slows
  // them all alike instead of the one that happened to be sampled then.
  for (bool more = true; more;) {
    more = false;
    for (size_t w = 0; w < work.size(); ++w) {
      Sampling& sampling = samplings[w];
      if (!sampling.WantsMore()) continue;
      const int64_t start = clock.Now();
      sampling.Sorts.push_back(SampleNanoseconds(clock, work[w].CopyAndSort) - sampling.CopyNanoseconds);
      sampling.Spent += clock.Now() - start;
      more = true;
    }
  }
  std::vector<PreciseTime> times;
  for (const Sampling& sampling : samplings)
    times.push_back({std::max(0.0, Median(sampling.Sorts) / 1000.0), SpreadPercent(sampling.Sorts)});
  return times;
}

PreciseTime TimeBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                           const std::function<void()>& copyAndSort) {
  return TimesBeyondCopy(clock, {{copy, copyAndSort}})[0];
}

double MicrosecondsBeyondCopy(MonotonicClock& clock, const std::function<void()>& copy,
                              const std::function<void()>& copyAndSort) {
  return TimeBeyondCopy(clock, copy, copyAndSort).Microseconds;
}

std::string SpreadText(double percent) { return PlusMinus + PercentText(percent) + "%"; }

std::string PercentText(double percent, char decimalMark) { return DecimalText(percent, 1, decimalMark); }

std::string MicrosecondsText(double microseconds) {
  if (microseconds < ResolvedMicroseconds) return "< " + DecimalText(ResolvedMicroseconds, 2);
  if (microseconds < 0.1) return DecimalText(microseconds, 3);
  if (microseconds < 1) return DecimalText(microseconds, 2);
  return DecimalText(microseconds, 1);
}

std::string MicrosecondsFigure(double microseconds) { return DecimalText(microseconds, 3, '.'); }
