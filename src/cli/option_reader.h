#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/option_table.h"
#include "cli/table_request.h"
#include "cli/trace_request.h"

// The options as the command line gives them, each value read on its own;
// whether they go together is checked afterwards. The last of a repeated
// option's values counts.
struct GivenOptions {
  std::vector<OptionId> Order;     // every option given, in order, a repeated one each time
  std::optional<std::string> Size;  // as written: its range depends on the command
  TableRequest Table;               // the fill, the seed and the chart
  TraceRequest Trace;               // the method, the elements and the full worksheet
  std::string Mistake;              // the first problem met, which ends the reading

  bool Has(OptionId id) const;
};

// Reads the arguments as the option table describes them, without acting
// on them or writing anything.
GivenOptions ReadOptions(int argc, char* argv[]);
