#include "cli/table_command.h"

#include "cli/output_status.h"
#include "cli/table_measure.h"
#include "cli/table_output.h"
#include "runtime/locale_codeset.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"

namespace {

// The seed the workbench would start from at this moment.
uint32_t SeedFromClock() {
  RandomGenerator random;
  random.SeedFromClock();
  return random.State;
}

}  // namespace

int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err) {
  const uint32_t seed = request.Seed ? *request.Seed : SeedFromClock();
  const std::vector<TableRow> rows = MeasureTable(request.Sizes, request.Fill, seed, CurrentMonotonicClock());
  if (request.Csv) {
    WriteTableCsv(rows, seed, out);
  } else {
    UseEnvironmentLocale();
    WriteTableText(rows, seed, LocaleSpeaksUtf8(), out);
  }
  return OutputStatus(out, err, "table");
}
