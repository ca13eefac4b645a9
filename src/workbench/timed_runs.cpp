#include "workbench/timed_runs.h"

#include <array>
#include <cstdint>

#include "console/clock.h"
#include "console/console.h"
#include "console/number_io.h"
#include "core/shared_state.h"
#include "menu/screen_helpers.h"
#include "console/short_text.h"
#include "workbench/listing.h"
#include "workbench/sort_methods.h"

namespace {

struct SortMethod {
  ShortText Title;
  uint8_t TitleColumn;
  ShortText Name;
  SortCounts (*Sort)(ElementArray& a, int n);
};

constexpr std::array<SortMethod, 5> Methods = {{
    {Cp437Text("Egyszerü cserés rendezés"), 28, Cp437Text("Egyszerü cserés"), SimpleExchangeSort},
    {Cp437Text("Minimumkiválasztásos rendezés"), 26, Cp437Text("Minimumkiválasztásos"), MinimumSelectionSort},
    {Cp437Text("Buborék"), 36, Cp437Text("Buborék"), BubbleSort},
    {Cp437Text("Javított buborék"), 32, Cp437Text("Javított buborék"), ImprovedBubbleSort},
    {Cp437Text("Beillesztéses"), 36, Cp437Text("Beillesztéses"), InsertionSort},
}};

template <int Method>
constexpr const SortMethod& MethodNumber() {
  static_assert(Method >= 1 && Method <= static_cast<int>(Methods.size()));
  return Methods[Method - 1];
}

constexpr ShortText ElapsedLabel = Cp437Text("Eltelt idô:");
constexpr ShortText ElapsedUnit = Cp437Text(" századmásodperc.");

}  // namespace

template <int Method>
void SortEntry() {
  const SortMethod& method = MethodNumber<Method>();
  DrawFrame(1, 1, 24, 79);
  MoveCursor(method.TitleColumn, 12);
  PutText(method.Title.View());
  NewLine();
  SetWindow(2, 2, 78, 23);
  TimedStep<Method>();
  WaitWithSpinner();
}

template <int Method>
void TimedStep() {
  const SortMethod& method = MethodNumber<Method>();
  MarkStart();
  method.Sort(Working, ArraySize);
  MarkStop();
  ReportRun(method.Name.View());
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
