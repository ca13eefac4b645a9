/*
 * Runs the table command. It measures the rows once and writes them as CSV or as text for the
 * locale. When asked, it then writes the same rows as an SVG chart to a file.
 */
#include "cli/table_command.h"

#include <algorithm>
#include <fstream>

#include "cli/clock_seed.h"
#include "cli/output_status.h"
#include "cli/table_chart.h"
#include "cli/table_measure.h"
#include "cli/table_output.h"
#include "runtime/locale_codeset.h"
#include "runtime/monotonic_clock.h"

int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay,
                    MonotonicClock& monotonic) {
  // A seed given on the command line is used; otherwise one is drawn from the time of day, and
  // both outputs then show that seed.
  const uint32_t seed = request.Seed ? *request.Seed : SeedFromClock(timeOfDay);
  const std::vector<TableRow> rows = MeasureTable(request.Sizes, request.Fill, seed, monotonic);
  if (request.Csv || request.Spreadsheet) {
    WriteTableCsv(rows, seed, request.Spreadsheet ? SpreadsheetCsv : PlainCsv, out);
  } else {
    UseEnvironmentLocale();
    WriteTableText(rows, seed, LocaleSpeaksUtf8(), out);
  }
  const int status = OutputStatus(out, err, "table");
  if (!request.Chart) return status;
  // If the file cannot be opened, the stream's failbit is set, so OutputStatus's flush fails and
  // reports the chart as not written.
  std::ofstream chart(*request.Chart);
  WriteTableChart(rows, seed, chart);
  return std::max(status, OutputStatus(chart, err, "chart '" + *request.Chart + "'"));
}
