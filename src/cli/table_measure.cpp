/*
 * Builds the table's rows: for each size and each chosen fill it makes the array from the seed and
 * measures every method on it.
 */
#include "cli/table_measure.h"

#include "model/sort_methods.h"

ElementArray TableArray(TableFill fill, int size, uint32_t seed) {
  ElementArray array;
  FillFromSeed(FillOf(fill), array, size, seed);
  return array;
}

std::vector<TableRow> MeasureTable(const std::vector<int>& sizes, std::optional<TableFill> only, uint32_t seed,
                                   MonotonicClock& clock) {
  std::vector<TableRow> rows;
  for (int size : sizes) {
    for (int f = 0; f < FillCount; ++f) {
      const auto fill = static_cast<TableFill>(f);
      // Without a chosen fill, every fill from 0 to FillCount−1 runs, giving FillCount ×
      // MethodCount rows for each size.
      if (only && *only != fill) continue;
      const auto measures = MeasureAllMethods(TableArray(fill, size, seed), size, clock);
      for (MethodId method : AllMethods) rows.push_back({fill, method, measures[IndexOf(method)], size});
    }
  }
  return rows;
}
