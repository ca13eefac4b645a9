#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/element_array.h"
#include "model/fill_table.h"

// The fills of the filling menu, in its order: each indexes its row of Fills.
enum class TableFill { Ascending, Descending, Equal, Random, NearlySorted };

inline const FillEntry& FillOf(TableFill fill) { return Fills[static_cast<size_t>(fill)]; }

// What `sortbench --table` is asked to print: every method on each fill
// (or on the one named) of an array of each of the sizes.
struct TableRequest {
  std::vector<int> Sizes = {MaxArraySize};  // in the order given
  std::optional<TableFill> Fill;  // none: every fill in turn
  std::optional<uint32_t> Seed;   // none: from the clock, as the workbench seeds itself
  bool Csv = false;
  bool Spreadsheet = false;  // the CSV in a Hungarian spreadsheet's form
  std::optional<std::string> Chart;  // the file for the growth as an SVG chart

  bool operator==(const TableRequest&) const = default;
};
