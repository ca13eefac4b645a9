#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/element_array.h"

// The fills of the filling menu, in its order.
enum class TableFill { Ascending, Descending, Equal, Random, NearlySorted };

struct TableFillName {
  TableFill Fill;
  std::string_view Name;
};

// The name of each fill on the command line and in the CSV output.
inline constexpr TableFillName TableFillNames[] = {
    {TableFill::Ascending, "ascending"}, {TableFill::Descending, "descending"}, {TableFill::Equal, "equal"},
    {TableFill::Random, "random"},       {TableFill::NearlySorted, "nearly-sorted"},
};

// What `sortbench --table` is asked to print: every method on each fill
// (or on the one named) of an array of Size elements.
struct TableRequest {
  int Size = MaxArraySize;
  std::optional<TableFill> Fill;  // none: every fill in turn
  std::optional<uint32_t> Seed;   // none: from the clock, as the workbench seeds itself
  bool Csv = false;

  bool operator==(const TableRequest&) const = default;
};
