#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/method_table.h"

// What `sortbench --trace` is asked to print: one method's run, step by
// step, on the elements given or on the values 1..Size shuffled from a seed.
enum class TraceForm { Text, Csv, Spreadsheet, Worksheet };

struct TraceRequest {
  MethodId Method = MethodId::SimpleExchange;
  std::vector<int> Elements;  // as typed; empty: shuffled
  int Size = 0;               // of the shuffled values
  std::optional<uint32_t> Seed;  // of the shuffle; none: from the clock
  TraceForm Form = TraceForm::Text;
  bool FullWorksheet = false;  // --worksheet full: the outcomes and exchanges given on the sheet too

  bool operator==(const TraceRequest&) const = default;
};
