#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/table_request.h"
#include "model/element_array.h"
#include "model/method_measure.h"
#include "runtime/monotonic_clock.h"

// What one method did with one fill's array.
struct TableRow {
  TableFill Fill;
  MethodId Method = MethodId::SimpleExchange;
  MethodFigures Measure;
  int Size = 0;  // of the array
};

// The array a fill makes of size elements, by the filling menu's rule. Every
// fill draws from RandomState = seed, so its array does not depend on which
// fills run beside it: `--fill random --seed 7` repeats the random rows of
// `--seed 7`, and the nearly sorted array is that run's ascending one after
// size div 10 exchanges.
ElementArray TableArray(TableFill fill, int size, uint32_t seed);

// For each size in turn, every method on the array of each fill (or of the
// one given), the fills in the filling menu's order, measured as the
// comparison page measures.
std::vector<TableRow> MeasureTable(const std::vector<int>& sizes, std::optional<TableFill> only, uint32_t seed,
                                   MonotonicClock& clock);
