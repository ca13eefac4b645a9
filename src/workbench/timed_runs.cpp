/*
 * A sort action frames the page with the method's title, then sorts Working between two readings
 * of the hundredths clock. It measures the method again on the unsorted Pattern for counts and a
 * precise time, lists the sorted Working under the method's name with the elapsed hundredths, and
 * waits for a key. MarkStart has to run before MarkStop, which subtracts the shared StartTime.
 * SortAndReport copies Pattern back into Working at the end, so repeated runs each sort the same
 * unsorted array.
 */
#include "workbench/timed_runs.h"

#include <cstdint>

#include "console/clock.h"
#include "console/console.h"
#include "console/monotonic_clock.h"
#include "console/number_io.h"
#include "model/shared_state.h"
#include "screen/screen_helpers.h"
#include "console/short_text.h"
#include "model/method_table.h"
#include "workbench/listing.h"
#include "model/method_measure.h"
#include "model/sort_methods.h"

namespace {

constexpr ShortText ElapsedLabel = Cp437Text("Eltelt idő:");
constexpr ShortText ElapsedUnit = Cp437Text(" századmásodperc.");
constexpr ShortText ComparisonsLabel = Cp437Text("Összehasonlítások száma: ");
constexpr ShortText ExchangesLabel = Cp437Text(", cserék száma: ");
constexpr ShortText PreciseLabel = Cp437Text("Pontos idő: ");
constexpr ShortText MicrosecondsBeforeSpread = Cp437Text(" µs (");

}  // namespace

template <int Method>
void SortEntry() {
  // The page's title while the clock is read; the listing's heading is the
  // method's name.
  const MethodEntry& method = MethodOf(Method);
  DrawFrame(1, 1, 24, 79);
  MoveCursor(method.SortTitleColumn, 12);
  PutText(method.SortTitle.View());
  NewLine();
  // The frame's interior is the active window when ReportRun clears it, so the frame itself stays
  // drawn.
  SetWindow(2, 2, 78, 23);
  SortAndReport<Method>();
  WaitWithSpinner();
}

template <int Method>
void SortAndReport() {
  PlainWatch plain;
  MarkStart();
  // Only this plain run falls between the two clock readings. The measured run below is kept
  // outside them.
  SortWith(Method, Working, ArraySize, plain);
  MarkStop();
  // Pattern is still unsorted here, so the measure starts from the same array that Working held.
  const MethodFigures measure = MeasureMethod(Method, Pattern, ArraySize, CurrentMonotonicClock());
  ReportRun(MethodName(Method));
  ReportFigures(measure);
  // Working goes back to the unsorted array, for the next method to sort.
  CopyPatternToWorking();
}

template void SortEntry<1>();
template void SortEntry<2>();
template void SortEntry<3>();
template void SortEntry<4>();
template void SortEntry<5>();
template void SortAndReport<1>();
template void SortAndReport<2>();
template void SortAndReport<3>();
template void SortAndReport<4>();
template void SortAndReport<5>();

void MarkStart() { StartTime = HundredthsSinceMidnight(ClockNow()); }

void MarkStop() {
  StopTime = HundredthsSinceMidnight(ClockNow());
  ElapsedTime = StopTime - StartTime;
  // A sort that runs past midnight finishes on the next day's clock.
  if (ElapsedTime < 0) ElapsedTime += HundredthsPerDay;
}

void ReportRun(std::string_view name) {
  ClearWindow();
  ListArray(name);
  NewLine();
  PutText(ElapsedLabel.View());
  PutNumber(ElapsedTime, 0);
  PutText(ElapsedUnit.View());
  NewLine();
}

void PutCounts(const SortCounts& counts) {
  PutText(ComparisonsLabel.View());
  // The counts are long, and they are cast to the 32-bit form PutNumber takes.
  PutNumber(static_cast<int32_t>(counts.Comparisons), 0);
  PutText(ExchangesLabel.View());
  PutNumber(static_cast<int32_t>(counts.Exchanges), 0);
  PutText(".");
}

void ReportFigures(const MethodFigures& measure) {
  PutCounts(measure.Counts);
  NewLine();
  PutText(PreciseLabel.View());
  PutText(MicrosecondsText(measure.Microseconds));
  PutText(MicrosecondsBeforeSpread.View());
  PutText(SpreadText(measure.SpreadPercent));
  PutText(").");
  NewLine();
}
