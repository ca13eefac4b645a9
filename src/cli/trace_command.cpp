/*
 * Runs the trace command. TraceRecord records the method's steps on the typed elements or on a
 * shuffle from a seed. RunTraceCommand picks that seed, writes the record as CSV, a worksheet or
 * text, and turns the stream's state into the exit status.
 */
#include "cli/trace_command.h"

#include <algorithm>

#include "cli/clock_seed.h"
#include "cli/output_status.h"
#include "cli/trace_output.h"
#include "cli/worksheet_output.h"
#include "model/shuffled_values.h"
#include "runtime/locale_codeset.h"
#include "runtime/random.h"

StepRecord TraceRecord(const TraceRequest& request, uint32_t seed) {
  if (!request.Elements.empty()) {
    StepValues values{};
    // The typed elements fill the front of a zeroed StepValues, so there must be no more of them
    // than it holds.
    std::copy(request.Elements.begin(), request.Elements.end(), values.begin());
    return RecordSteps(request.Method, values, static_cast<int>(request.Elements.size()));
  }
  RandomGenerator random;
  random.State = seed;
  return RecordSteps(request.Method, ShuffledValues(request.Size, random), request.Size);
}

int RunTraceCommand(const TraceRequest& request, std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay) {
  std::optional<uint32_t> seed;
  // Typed elements need no seed, so seed stays empty and the text names none; the 0 passed in that
  // case is not read by TraceRecord.
  if (request.Elements.empty()) seed = request.Seed ? *request.Seed : SeedFromClock(timeOfDay);
  const StepRecord record = TraceRecord(request, seed.value_or(0));
  if (request.Form == TraceForm::Csv || request.Form == TraceForm::Spreadsheet) {
    WriteTraceCsv(record, request.Form == TraceForm::Csv ? PlainCsv : SpreadsheetCsv, out);
    return OutputStatus(out, err, "trace");
  }
  UseEnvironmentLocale();
  if (request.Form == TraceForm::Worksheet) {
    WriteWorksheet(record, seed, LocaleSpeaksUtf8(), request.FullWorksheet, out);
    return OutputStatus(out, err, "worksheet");
  }
  WriteTraceText(record, seed, LocaleSpeaksUtf8(), out);
  return OutputStatus(out, err, "trace");
}
