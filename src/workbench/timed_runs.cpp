#include "workbench/timed_runs.h"

#include <array>
#include <cstdint>

#include "console/clock.h"
#include "console/console.h"
#include "console/monotonic_clock.h"
#include "console/number_io.h"
#include "model/shared_state.h"
#include "screen/screen_helpers.h"
#include "console/short_text.h"
#include "workbench/listing.h"
#include "model/method_measure.h"
#include "model/sort_methods.h"

namespace {

// The page's title while the clock is read; the listing's heading is the
// method's name.
struct SortTitle {
  ShortText Text;
  uint8_t Column;
};

constexpr std::array<SortTitle, MethodCount> Titles = {{
    {Cp437Text("Egyszerü cserés rendezés"), 28},
    {Cp437Text("Minimumkiválasztásos rendezés"), 26},
    {Cp437Text("Buborék"), 36},
    {Cp437Text("Javított buborék"), 32},
    {Cp437Text("Beillesztéses"), 36},
}};

template <int Method>
constexpr const SortTitle& TitleOf() {
  static_assert(Method >= 1 && Method <= MethodCount);
  return Titles[Method - 1];
}

constexpr ShortText ElapsedLabel = Cp437Text("Eltelt idô:");
constexpr ShortText ElapsedUnit = Cp437Text(" századmásodperc.");
constexpr ShortText ComparisonsLabel = Cp437Text("Összehasonlítások száma: ");
constexpr ShortText ExchangesLabel = Cp437Text(", cserék száma: ");
constexpr ShortText PreciseLabel = Cp437Text("Pontos idô: ");
constexpr ShortText MicrosecondUnit = Cp437Text(" µs.");

}  // namespace

template <int Method>
void SortEntry() {
  const SortTitle& title = TitleOf<Method>();
  DrawFrame(1, 1, 24, 79);
  MoveCursor(title.Column, 12);
  PutText(title.Text.View());
  NewLine();
  SetWindow(2, 2, 78, 23);
  TimedStep<Method>();
  WaitWithSpinner();
}

template <int Method>
void TimedStep() {
  PlainWatch plain;
  MarkStart();
  SortWith(Method, Working, ArraySize, plain);
  MarkStop();
  const MethodMeasure measure = MeasureMethod(Method, Pattern, ArraySize, CurrentMonotonicClock());
  ReportRun(MethodName(Method));
  ReportMeasure(measure);
  // Working goes back to the unsorted array, for the next method to sort.
  CopyPatternToWorking();
}

template void SortEntry<1>();
template void SortEntry<2>();
template void SortEntry<3>();
template void SortEntry<4>();
template void SortEntry<5>();
template void TimedStep<1>();
template void TimedStep<2>();
template void TimedStep<3>();
template void TimedStep<4>();
template void TimedStep<5>();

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
  PutNumber(static_cast<int32_t>(counts.Comparisons), 0);
  PutText(ExchangesLabel.View());
  PutNumber(static_cast<int32_t>(counts.Exchanges), 0);
  PutText(".");
}

void ReportMeasure(const MethodMeasure& measure) {
  PutCounts(measure.Counts);
  NewLine();
  PutText(PreciseLabel.View());
  PutText(MicrosecondsText(measure.Microseconds));
  PutText(MicrosecondUnit.View());
  NewLine();
}
