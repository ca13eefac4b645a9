/*
 * Times and reports one sort from the sorting menu. SortEntry writes the method's title in a
 * frame, narrows the window and hands over to SortAndReport. SortAndReport sorts Working between
 * MarkStart and MarkStop, has MeasureMethod sort Pattern again for counts and a precise time,
 * prints both reports and copies Pattern back into Working. StartTime, StopTime and ElapsedTime
 * are shared state, so MarkStop must follow MarkStart before ReportRun prints their difference.
 */
#include "pages/timed_runs.h"

#include <array>
#include <cstdint>

#include "model/method_measure.h"
#include "model/method_table.h"
#include "model/shared_state.h"
#include "model/sort_methods.h"
#include "pages/listing.h"
#include "pages/page_frame.h"
#include "runtime/clock.h"
#include "runtime/monotonic_clock.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/number_io.h"

namespace {

constexpr ShortText ElapsedLabel = Cp437Text("Eltelt idő:");
constexpr ShortText ElapsedUnit = Cp437Text(" századmásodperc.");
constexpr ShortText ComparisonsLabel = Cp437Text("Összehasonlítások száma: ");
constexpr ShortText ExchangesLabel = Cp437Text(", cserék száma: ");
constexpr ShortText PreciseLabel = Cp437Text("Pontos idő: ");
constexpr ShortText MicrosecondsBeforeSpread = Cp437Text(" µs (");

// Where each method's title stands on its row, in the sorting menu's order.
constexpr std::array<int, MethodCount> SortTitleColumns = {28, 26, 36, 32, 36};

}  // namespace

template <int Method>
void SortEntry() {
  // The page's title while the clock is read; the listing's heading is the
  // method's name.
  const MethodEntry& method = MethodOf(Method);
  DrawFrame(1, 1, 24, 79);
  // Methods are numbered from 1, so Method 1 takes the table's first column; the title goes on row
  // 12.
  MoveCursor(SortTitleColumns[Method - 1], 12);
  PutText(method.SortTitle.View());
  NewLine();
  SetWindow(2, 2, 78, 23);
  SortAndReport<Method>();
  WaitWithSpinner();
}

template <int Method>
void SortAndReport() {
  PlainWatch plain;
  MarkStart();
  SortWith(Method, Working, ArraySize, plain);
  MarkStop();
  // The counts and microseconds come from a separate run on the unsorted Pattern, not from the
  // timed sort just done.
  const MethodFigures measure = MeasureMethod(Method, Pattern, ArraySize, CurrentMonotonicClock());
  ReportRun(MethodName(Method));
  ReportFigures(measure);
  // Working goes back to the unsorted array, for the next method to sort.
  CopyPatternToWorking();
}

// Each method's two templates are built here to match the extern declarations, so other files link
// against these.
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
  // With a day of D hundredths, a start at D−10 and a stop at 20 give −(D−30) here, and adding D
  // below leaves 30.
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
  // The counts are narrowed to 32 bits for the number printer.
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
