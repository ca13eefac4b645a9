/*
 * Runs a method's sort page. The method's title is shown while the working array is sorted between
 * two clock readings. The method is then measured apart from that run, and the sorted array is
 * listed with the elapsed time and the figures. Working is copied back from Pattern at the end.
 * MarkStart and MarkStop must surround only PlainSort. ReportRun lists Working before it is
 * restored.
 */
#include "pages/sort_page.h"

#include <array>
#include <cstdint>

#include "model/method_measure.h"
#include "model/method_table.h"
#include "model/sort_methods.h"
#include "model/workbench.h"
#include "pages/listing.h"
#include "pages/page_frame.h"
#include "runtime/monotonic_clock.h"
#include "runtime/short_text.h"
#include "runtime/time_of_day.h"
#include "text_screen/console.h"
#include "text_screen/number_output.h"

namespace {

constexpr ShortText ElapsedLabel = Cp437Text("Eltelt idő:");
constexpr ShortText ElapsedUnit = Cp437Text(" századmásodperc.");
constexpr ShortText ComparisonsLabel = Cp437Text("Összehasonlítások száma: ");
constexpr ShortText ExchangesLabel = Cp437Text(", cserék száma: ");
constexpr ShortText MovesLabel = Cp437Text(", mozgatások száma: ");
constexpr ShortText PreciseLabel = Cp437Text("Pontos idő: ");
constexpr ShortText MicrosecondsBeforeSpread = Cp437Text(" µs (");

}  // namespace

void ShowSortPage(Console& console, Workbench& bench, MethodId method) {
  // The page's title while the clock is read; the listing's heading is the
  // method's name.
  DrawFrame(console, 1, 1, 24, 79);
  // Only a method with a sort page title may be passed; value() throws std::bad_optional_access
  // otherwise.
  const SortPageTitle& title = MethodOf(method).SortPage.value();
  console.MoveCursor(title.Column, 12);
  console.PutText(title.Text.View());
  console.NewLine();
  // The window shrinks to the inside of the frame. The report and its ClearWindow, which wipes the
  // title, then leave the frame standing.
  console.SetWindow(2, 2, 78, 23);
  SortAndReport(console, bench, method);
  WaitWithSpinner(console);
}

void SortAndReport(Console& console, Workbench& bench, MethodId method) {
  MarkStart(bench);
  PlainSort(method, bench.Working, bench.ArraySize);
  MarkStop(bench);
  // Measuring works from Pattern, so it does not depend on Working being sorted already.
  const MethodFigures measure = MeasureMethod(method, bench.Pattern, bench.ArraySize, *bench.Monotonic);
  ReportRun(console, bench, SortingHeading(MethodName(method), bench));
  ReportFigures(console, measure);
  // Working goes back to the unsorted array, for the next method to sort.
  bench.CopyPatternToWorking();
}

void MarkStart(Workbench& bench) { bench.StartTime = HundredthsSinceMidnight(bench.TimeOfDay->Now()); }

void MarkStop(Workbench& bench) {
  bench.StopTime = HundredthsSinceMidnight(bench.TimeOfDay->Now());
  bench.ElapsedTime = bench.StopTime - bench.StartTime;
  // A sort that runs past midnight finishes on the next day's clock.
  if (bench.ElapsedTime < 0) bench.ElapsedTime += HundredthsPerDay;
}

void ReportRun(Console& console, const Workbench& bench, std::string_view name) {
  console.ClearWindow();
  ListArray(console, bench, name);
  console.NewLine();
  console.PutText(ElapsedLabel.View());
  PutNumber(console, bench.ElapsedTime, 0);
  console.PutText(ElapsedUnit.View());
  console.NewLine();
}

void PutCounts(Console& console, const SortCounts& counts, Rearranging rearranging) {
  const bool moves = rearranging == Rearranging::Moves;
  console.PutText(ComparisonsLabel.View());
  // The counts are cast to int32_t because that is the type given to PutNumber.
  PutNumber(console, static_cast<int32_t>(counts.Comparisons), 0);
  console.PutText(moves ? MovesLabel.View() : ExchangesLabel.View());
  PutNumber(console, static_cast<int32_t>(moves ? counts.Moves : counts.Exchanges), 0);
  console.PutText(".");
}

void ReportFigures(Console& console, const MethodFigures& measure) {
  PutCounts(console, measure.Counts, Rearranging::Exchanges);
  console.NewLine();
  console.PutText(PreciseLabel.View());
  console.PutText(MicrosecondsText(measure));
  console.PutText(MicrosecondsBeforeSpread.View());
  // The spread is printed inside the parentheses opened by the label before it.
  console.PutText(SpreadText(measure.SpreadPercent));
  console.PutText(").");
  console.NewLine();
}
