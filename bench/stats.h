/*
 * Keeps every value in the order added, for callers that pair two series by index. Min, Max and
 * Percentile work from the full list on each call, so they need at least one value.
 */
#pragma once

#include <algorithm>
#include <vector>

// Repeated measurements of one figure.
class Series {
 public:
  void Add(double value) { values_.push_back(value); }
  bool Empty() const { return values_.empty(); }
  double Min() const { return *std::min_element(values_.begin(), values_.end()); }
  double Max() const { return *std::max_element(values_.begin(), values_.end()); }
  double Median() const { return Percentile(50); }
  double Percentile(double p) const {
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    // Rounds to the nearest rank: with 4 values the median takes 0.5 × 3 + 0.5 = 2, the third
    // smallest; with 5 values 2.5 truncates to 2, the middle one.
    const size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
  }
  const std::vector<double>& Values() const { return values_; }
  void Merge(const Series& other) { values_.insert(values_.end(), other.values_.begin(), other.values_.end()); }

 private:
  std::vector<double> values_;
};
