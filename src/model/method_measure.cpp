#include "model/method_measure.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "runtime/decimal_text.h"
#include "runtime/random.h"

namespace {

// What the counted run shows: the counts, and whether the values came out
// ascending.
MethodFigures CountedFigures(MethodId method, const ElementArray& pattern, int n) {
  MethodFigures figures;
  ElementArray counted = pattern;
  figures.Counts = CountedSort(method, counted, n);
  std::vector<int16_t> expected(pattern.All().begin(), pattern.All().begin() + n);
  std::sort(expected.begin(), expected.end());
  figures.Sorted = std::equal(expected.begin(), expected.end(), counted.All().begin());
  return figures;
}

// The pattern's values in a new order, each order equally likely.
void Shuffle(ElementArray& a, int n, RandomGenerator& random) {
  for (int last = n; last >= 2; --last) std::swap(a[last], a[random.Below(last) + 1]);
}

// What the samples make of the time: on a clock that moves at every
// reading their median and its spread, on a coarse one (see
// CoarseTickNanoseconds) their mean and how far it may be off.
struct SampledTime {
  int64_t Tick = 0;

  bool Coarse() const { return Tick >= CoarseTickNanoseconds; }
  int64_t Budget() const { return Coarse() ? CoarseSamplingBudgetNanoseconds : SamplingBudgetNanoseconds; }

  static double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  }

  // The mean's standard error, but no less than a tick and a half shared
  // among the samples: where none of N samples read a tick, the time lies
  // below three ticks over N (at 95%), twice that error.
  double MeanError(const std::vector<double>& samples) const {
    const double count = static_cast<double>(samples.size());
    const double mean = Mean(samples);
    double squares = 0;
    for (double sample : samples) squares += (sample - mean) * (sample - mean);
    const double error = count > 1 ? std::sqrt(squares / (count - 1) / count) : 0;
    return std::max(error, 1.5 * static_cast<double>(Tick) / count);
  }

  // A time no further from nothing than twice its error is not told apart
  // from nothing: it has no more than a spread of 100%.
  double Spread(const std::vector<double>& samples) const {
    if (!Coarse()) return SpreadPercent(samples);
    const double mean = Mean(samples);
    return mean > 0 ? std::min(100.0, 100 * MeanError(samples) / mean) : 100;
  }

  PreciseTime Time(const std::vector<double>& samples) const {
    if (!Coarse()) return {std::max(0.0, Median(samples) / 1000.0), SpreadPercent(samples)};
    const double mean = std::max(0.0, Mean(samples) / 1000.0);
    const double error = MeanError(samples) / 1000.0;
    // Either the first digit of the error, or the power of ten the time
    // lies below, which is then all it can say.
    const double resolution = mean >= 2 * error ? std::pow(10.0, std::floor(std::log10(error)))
                                                : std::pow(10.0, std::ceil(std::log10(mean + 2 * error)));
    return {mean, Spread(samples), resolution};
  }
};

// The decimals a time is shown with: one from a microsecond, two
// significant digits below it.
int ShownDecimals(double microseconds) { return microseconds < 0.1 ? 3 : microseconds < 1 ? 2 : 1; }

int DecimalsOf(double powerOfTen) { return std::max(0, static_cast<int>(std::lround(-std::log10(powerOfTen)))); }

// The median of SampleCount empty intervals: what one reading adds to a sample.
double ReadingNanoseconds(MonotonicClock& clock) {
  std::vector<double> intervals;
  while (intervals.size() < SampleCount) {
    const int64_t start = clock.Now();
    intervals.push_back(static_cast<double>(clock.Now() - start));
  }
  return Median(intervals);
}

}  // namespace

MethodFigures MeasureMethod(MethodId method, const ElementArray& pattern, int n, MonotonicClock& clock) {
  MethodFigures figures = CountedFigures(method, pattern, n);
  SortScratch scratch;
  const PreciseTime time = FirstRunTimes(clock, {FirstSortsOf(method, pattern, n, scratch)})[0];
  figures.Microseconds = time.Microseconds;
  figures.SpreadPercent = time.SpreadPercent;
  figures.Resolution = time.Resolution;
  return figures;
}

MethodMeasures MeasureAllMethods(const ElementArray& pattern, int n, MonotonicClock& clock) {
  MethodMeasures all;
  std::array<SortScratch, MethodCount> scratch;
  std::vector<TimedWork> work;
  for (MethodId method : AllMethods) {
    all[IndexOf(method)] = CountedFigures(method, pattern, n);
    work.push_back(FirstSortsOf(method, pattern, n, scratch[IndexOf(method)]));
  }
  const std::vector<PreciseTime> times = FirstRunTimes(clock, work);
  for (int m = 0; m < MethodCount; ++m) {
    all[m].Microseconds = times[m].Microseconds;
    all[m].SpreadPercent = times[m].SpreadPercent;
    all[m].Resolution = times[m].Resolution;
  }
  return all;
}

// The sort stays inlined in its lambda rather than calling PlainSort, where
// minimum selection's loop ran slower (docs/PERFORMANCE.md).
TimedWork FirstSortsOf(MethodId method, const ElementArray& pattern, int n, SortScratch& scratch) {
  // The other arrays are the pattern's values in other orders: one of
  // them tells how many comparisons each makes.
  scratch.Sorting = pattern;
  Shuffle(scratch.Sorting, n, scratch.Random);
  const long comparisons = CountedSort(method, scratch.Sorting, n).Comparisons;
  scratch.Sorting = pattern;
  return {[&scratch, n] { Shuffle(scratch.Sorting, n, scratch.Random); },
          [&scratch, &pattern] { scratch.Sorting = pattern; },
          [method, n, &scratch] {
            PlainWatch plain;
            SortWith(method, scratch.Sorting, n, plain);
          },
          UnlearningSorts(comparisons)};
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

int UnlearningSorts(long comparisonsOfOne) {
  const long comparisons = std::max(1L, comparisonsOfOne);
  return static_cast<int>(std::max(1L, (UnlearningComparisons + comparisons - 1) / comparisons));
}

int64_t ClockTick(MonotonicClock& clock) {
  int64_t tick = 0;
  bool stoodStill = false;
  int64_t last = clock.Now();
  for (int readings = 0, moves = 0; moves < 3 && readings < 100'000; ++readings) {
    const int64_t now = clock.Now();
    if (now == last) {
      stoodStill = true;
    } else {
      if (tick == 0 || now - last < tick) tick = now - last;
      ++moves;
    }
    last = now;
  }
  return stoodStill ? tick : 0;
}

std::vector<PreciseTime> FirstRunTimes(MonotonicClock& clock, const std::vector<TimedWork>& work) {
  const SampledTime sampled{ClockTick(clock)};
  struct Sampling {
    std::vector<double> Sorts;
    int64_t Spent = 0;  // on this work's samples, its untimed sorts included

    bool WantsMore(const SampledTime& sampled) const {
      return Sorts.size() < SampleCount || Spent < MinimumSamplingNanoseconds ||
             (sampled.Spread(Sorts) > QuietSpreadPercent && Spent < sampled.Budget());
    }
  };
  const double reading = ReadingNanoseconds(clock);
  std::vector<Sampling> samplings(work.size());
  // A sample of each in turn, so that a stretch of a busy machine slows
  // them all alike instead of the one that happened to be sampled then.
  for (bool more = true; more;) {
    more = false;
    for (size_t w = 0; w < work.size(); ++w) {
      Sampling& sampling = samplings[w];
      if (!sampling.WantsMore(sampled)) continue;
      const int64_t start = clock.Now();
      for (int other = 0; other < work[w].UnlearningSorts; ++other) {
        work[w].LoadOther();
        work[w].Sort();
      }
      work[w].LoadPattern();
      const int64_t sortStart = clock.Now();
      work[w].Sort();
      const int64_t sortEnd = clock.Now();
      sampling.Sorts.push_back(static_cast<double>(sortEnd - sortStart) - reading);
      sampling.Spent += sortEnd - start;
      more = true;
    }
  }
  std::vector<PreciseTime> times;
  for (const Sampling& sampling : samplings) times.push_back(sampled.Time(sampling.Sorts));
  return times;
}

std::string SpreadText(double percent) { return PlusMinus + PercentText(percent) + "%"; }

std::string PercentText(double percent, char decimalMark) { return DecimalText(percent, 1, decimalMark); }

std::string MicrosecondsText(double microseconds, double resolution) {
  if (resolution <= 0) {
    if (microseconds < ResolvedMicroseconds) return "< " + DecimalText(ResolvedMicroseconds, 2);
    return DecimalText(microseconds, ShownDecimals(microseconds));
  }
  if (microseconds < resolution) return "< " + DecimalText(resolution, DecimalsOf(resolution));
  if (resolution > 1) microseconds = std::round(microseconds / resolution) * resolution;
  return DecimalText(microseconds, std::min(ShownDecimals(microseconds), DecimalsOf(resolution)));
}

std::string MicrosecondsFigure(double microseconds) { return DecimalText(microseconds, 3, '.'); }
