#include "pages/comparison_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/workbench.h"
#include "pages/listing.h"
#include "pages/page_frame.h"
#include "pages/screen_area.h"
#include "runtime/monotonic_clock.h"
#include "runtime/short_text.h"
#include "runtime/wrapped_text.h"
#include "text_screen/console.h"
#include "text_screen/number_output.h"

namespace {

constexpr ShortText HeadingUnit = Cp437Text(" elem");
// Methods that exchange and methods that move compare alike by their moves:
// an exchange is three.
constexpr ShortText Header = Cp437Text(" Módszer                Összehasonlítás Mozgatás Pontos idő (µs)    Eredmény");
constexpr ShortText BarsLabel = Cp437Text(" Összehasonlítások és mozgatások együtt (egy csere három mozgatás):");
// The same sum as the bars: comparisons and moves, not steps, which are
// comparisons alone.
constexpr ShortText Fewest = Cp437Text("Legkevesebb összehasonlítás és mozgatás együtt: ");
constexpr ShortText FastestLabel = Cp437Text("leggyorsabb: ");
constexpr ShortText Every = Cp437Text("mindegyik");
constexpr ShortText Right = Cp437Text("rendben");
constexpr ShortText Wrong = Cp437Text("HIBA");

// Window columns (the frame's interior) where the parts of a row start
// or end; no row reaches the last column, so nothing wraps.
constexpr int NameColumn = 2;
constexpr int ComparisonsEnd = 39;
constexpr int MovesEnd = 48;
constexpr int TimeEnd = 57;
constexpr int SpreadColumn = 59;
constexpr int ResultColumn = 69;

// The page's window is the frame's inside; in its own coordinates.
constexpr Area Inside{1, 1, FullFrameInside.Width(), FullFrameInside.Height()};

// The bars start a blank after the longest name, and leave room for a sum
// of seven digits before the window's last column.
constexpr int BarColumn = NameColumn + LongestMethodName() + 1;
constexpr int BarWidth = Inside.Right - 1 - 8 - BarColumn + 1;  // cells; the sum follows the bar

constexpr uint8_t LeftHalfBlock = 221;

long Steps(const MethodFigures& measure) { return measure.Counts.Comparisons + measure.Counts.Moves; }

// "Egybevetés: 1000 elem", and the fill that made the array while it is
// still the array that fill made, or that none has.
std::string Heading(const Workbench& bench) {
  std::string heading(ComparisonTitle.View());
  heading += std::to_string(bench.ArraySize);
  heading += HeadingUnit.View();
  if (!bench.NeverFilled() && bench.LastFill.Size == bench.ArraySize) {
    heading += ", ";
    heading += bench.LastFill.Fill->Heading.View();
  }
  return SortingHeading(heading, bench);
}

void PutRightAligned(Console& console, const std::string& text, int endColumn, int row) {
  console.MoveCursor(endColumn - static_cast<int>(text.size()) + 1, row);
  console.PutText(text);
}

// The header, and a row a method under it.
void ShowTable(Console& console, const Area& area, const MethodMeasures& measures) {
  console.BrightText();
  console.MoveCursor(area.Left, area.Top);
  console.PutText(Header.View());
  console.DimText();
  for (MethodId method : AllMethods) {
    const MethodFigures& measure = measures[IndexOf(method)];
    const int row = area.Top + NumberOf(method);
    console.MoveCursor(NameColumn, row);
    console.PutText(MethodName(method));
    PutRightAligned(console, std::to_string(measure.Counts.Comparisons), ComparisonsEnd, row);
    PutRightAligned(console, std::to_string(measure.Counts.Moves), MovesEnd, row);
    PutRightAligned(console, MicrosecondsText(measure), TimeEnd, row);
    console.MoveCursor(SpreadColumn, row);
    console.PutText(SpreadText(measure.SpreadPercent));
    console.MoveCursor(ResultColumn, row);
    console.PutText(measure.Sorted ? Right.View() : Wrong.View());
  }
}

// The label, and a bar a method under it.
void ShowBars(Console& console, const Area& area, const MethodMeasures& measures) {
  console.MoveCursor(area.Left, area.Top);
  console.PutText(BarsLabel.View());
  const std::array<int, MethodCount> bars = BarHalfCells(measures, BarWidth);
  for (MethodId method : AllMethods) {
    const int row = area.Top + NumberOf(method);
    console.MoveCursor(NameColumn, row);
    console.PutText(MethodName(method));
    console.MoveCursor(BarColumn, row);
    const int halfCells = bars[IndexOf(method)];
    for (int cell = 0; cell < halfCells / 2; ++cell) console.PutChar(FullBlock);
    if (halfCells % 2 == 1) console.PutChar(LeftHalfBlock);
    console.PutChar(' ');
    console.PutText(std::to_string(Steps(measures[IndexOf(method)])));
  }
}

void ShowSummary(Console& console, const Area& area, const std::vector<std::string>& verdict) {
  console.BrightText();
  int row = area.Top;
  for (const std::string& line : verdict) {
    console.MoveCursor(NameColumn, row++);
    console.PutText(line);
  }
  console.DimText();
}

// "A", "A és B", "A, B és C"; "mindegyik" where every method is named.
std::string NamesJoined(const std::vector<MethodId>& methods) {
  if (static_cast<int>(methods.size()) == MethodCount) return std::string(Every.View());
  std::string names;
  for (size_t m = 0; m < methods.size(); ++m) {
    if (m > 0) names += m + 1 == methods.size() ? std::string(AndBetweenNames.View()) : ", ";
    names += MethodName(methods[m]);
  }
  return names;
}

}  // namespace

void CompareMethods(Console& console, Workbench& bench) {
  DrawFrame(console, 1, 1, 24, 79);
  WriteHeading(console, Heading(bench));
  console.SetWindow(FullFrameInside.Left, FullFrameInside.Top, FullFrameInside.Right, FullFrameInside.Bottom);

  const MethodMeasures measures = MeasureAllMethods(bench.Pattern, bench.ArraySize, *bench.Monotonic);
  const int listRows = 1 + MethodCount;
  const std::vector<std::string> verdict = VerdictLines(measures, VerdictWidth, Inside.Height() - 2 * listRows);
  const std::array heights = {listRows, listRows, static_cast<int>(verdict.size())};
  // A blank row between the parts where there is room, none where the
  // verdict names many.
  std::optional<std::vector<Area>> parts = StackedRows(Inside, heights, 1);
  if (!parts) parts = StackedRows(Inside, heights, 0);
  if (parts) {
    ShowTable(console, (*parts)[0], measures);
    ShowBars(console, (*parts)[1], measures);
    ShowSummary(console, (*parts)[2], verdict);
  } else {
    SayDoesNotFit(console, Inside);
  }
  WaitWithSpinner(console);
}

std::array<int, MethodCount> BarHalfCells(const MethodMeasures& measures, int width) {
  long longest = 0;
  for (const MethodFigures& measure : measures) longest = std::max(longest, Steps(measure));
  std::array<int, MethodCount> bars;
  for (int m = 0; m < MethodCount; ++m) {
    const long full = 2L * width;
    const long halfCells = longest == 0 ? 1 : (Steps(measures[m]) * full + longest / 2) / longest;
    bars[m] = static_cast<int>(std::max(1L, halfCells));
  }
  return bars;
}

std::vector<MethodId> FewestSteps(const MethodMeasures& measures) {
  long fewest = Steps(measures[0]);
  for (const MethodFigures& measure : measures) fewest = std::min(fewest, Steps(measure));
  std::vector<MethodId> methods;
  for (MethodId method : AllMethods)
    if (Steps(measures[IndexOf(method)]) == fewest) methods.push_back(method);
  return methods;
}

bool EquallyFast(const MethodFigures& a, const MethodFigures& b) {
  const double faster = std::min(a.Microseconds, b.Microseconds);
  const double slower = std::max(a.Microseconds, b.Microseconds);
  const double noisePercent = std::max(a.SpreadPercent, b.SpreadPercent) + ClosePercent;
  return slower - faster <= faster * noisePercent / 100;
}

std::vector<MethodId> Fastest(const MethodMeasures& measures) {
  MethodId fastest = AllMethods[0];
  const auto timeOf = [&measures](MethodId method) -> const MethodFigures& { return measures[IndexOf(method)]; };
  for (MethodId method : AllMethods)
    if (timeOf(method).Microseconds < timeOf(fastest).Microseconds) fastest = method;
  // Equal as the page shows them is equal too: the class reads the digits.
  const std::string shown = MicrosecondsText(timeOf(fastest));
  std::vector<MethodId> methods = {fastest};
  for (MethodId method : AllMethods)
    if (method != fastest &&
        (EquallyFast(timeOf(method), timeOf(fastest)) || MicrosecondsText(timeOf(method)) == shown))
      methods.push_back(method);
  return methods;
}

std::vector<std::string> VerdictLines(const MethodMeasures& measures, int width, int rows) {
  const std::string fewest = std::string(Fewest.View()) + NamesJoined(FewestSteps(measures)) + ",";
  const std::string fastest = std::string(FastestLabel.View()) + NamesJoined(Fastest(measures)) + ".";
  const std::string together = fewest + " " + fastest;
  if (static_cast<int>(together.size()) <= width) return {together};
  std::vector<std::string> lines = WrappedAtBlanks(fewest, static_cast<size_t>(width));
  for (std::string& line : WrappedAtBlanks(fastest, static_cast<size_t>(width))) lines.push_back(std::move(line));
  if (static_cast<int>(lines.size()) <= rows) return lines;
  return WrappedAtBlanks(together, static_cast<size_t>(width));
}
