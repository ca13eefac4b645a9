#include "pages/comparison_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/cp437.h"
#include "runtime/utf8.h"

#include "model/workbench.h"
#include "runtime/monotonic_clock.h"
#include "model/sort_methods.h"
#include "support/classic_methods.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

// Comparisons and moves, which the page compares the methods by.
MethodFigures WithSteps(long comparisons, long moves, double microseconds = 0, double spread = 0) {
  MethodFigures figures;
  figures.Counts = {comparisons, 0, moves};
  figures.Microseconds = microseconds;
  figures.SpreadPercent = spread;
  figures.Sorted = true;
  return figures;
}

// Figures for every method: the classic methods' as given, in their order,
// and the others' alike.
MethodMeasures ClassicFigures(const std::array<MethodFigures, ClassicMethods.size()>& classic,
                              const MethodFigures& others) {
  MethodMeasures measures;
  measures.fill(others);
  for (size_t m = 0; m < classic.size(); ++m) measures[IndexOf(ClassicMethods[m])] = classic[m];
  return measures;
}

// The half cells of the classic methods' bars, in their order.
std::array<int, ClassicMethods.size()> ClassicBars(const MethodMeasures& measures, int width) {
  const std::array<int, MethodCount> all = BarHalfCells(measures, width);
  std::array<int, ClassicMethods.size()> classic;
  for (size_t m = 0; m < classic.size(); ++m) classic[m] = all[IndexOf(ClassicMethods[m])];
  return classic;
}

TEST(ComparisonPage, BarsAreProportionalWithTheLongestFullAndNoneBelowHalfACell) {
  struct Case {
    std::array<MethodFigures, ClassicMethods.size()> measures;
    std::array<int, ClassicMethods.size()> half_cells;
  };
  const long n = 1000, all = n * (n - 1) / 2;
  for (const Case& c : {
           // equal values: the improved bubble and insertion hardly show, but show
           Case{{WithSteps(all, 0), WithSteps(all, n - 1), WithSteps(all, 0), WithSteps(n - 1, 0), WithSteps(n - 1, 0)},
                {92, 92, 92, 1, 1}},
           Case{{WithSteps(all, all), WithSteps(all, n - 1), WithSteps(all, all), WithSteps(all, all),
                 WithSteps(all, all)},
                {92, 46, 92, 92, 92}},
           Case{{WithSteps(100, 0), WithSteps(50, 0), WithSteps(25, 0), WithSteps(1, 0), WithSteps(0, 0)},
                {92, 46, 23, 1, 1}},
           Case{{WithSteps(0, 0), WithSteps(0, 0), WithSteps(0, 0), WithSteps(0, 0), WithSteps(0, 0)}, {1, 1, 1, 1, 1}},
       }) {
    // Other methods with nothing to count neither lengthen the longest bar
    // nor change the classic methods' bars.
    EXPECT_EQ(ClassicBars(ClassicFigures(c.measures, WithSteps(0, 0)), 46), c.half_cells);
  }
}

TEST(ComparisonPage, NamesEveryMethodTiedForFewestStepsAndEveryOneEquallyFastWithTheFastest) {
  struct Case {
    const char* what;
    std::array<MethodFigures, ClassicMethods.size()> measures;  // steps, median µs, spread %
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a clear winner, on a line of its own when both do not fit on one",
       {WithSteps(10, 0, 50), WithSteps(10, 1, 40), WithSteps(4, 0, 10), WithSteps(8, 0, 20), WithSteps(9, 0, 30)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Buborék,", "leggyorsabb: Buborék."}},
      {"a clear winner with a longer name",
       {WithSteps(10, 0, 50), WithSteps(10, 1, 40), WithSteps(10, 0, 30), WithSteps(8, 0, 20), WithSteps(4, 0, 10)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Beillesztéses,", "leggyorsabb: Beillesztéses."}},
      {"10% apart with no spread is a tie; just past it is not",
       {WithSteps(10, 0, 300), WithSteps(10, 1, 300), WithSteps(9, 0, 100), WithSteps(10, 0, 110.1),
        WithSteps(10, 0, 110)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Buborék,", "leggyorsabb: Buborék és Beillesztéses."}},
      {"the larger of the two spreads counts, from either side",
       {WithSteps(10, 0, 110.6, 0.5), WithSteps(10, 1, 300), WithSteps(9, 0, 114, 5), WithSteps(10, 0, 115.1, 5),
        WithSteps(10, 0, 100)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Buborék,", "leggyorsabb: Beillesztéses és Buborék."}},
      {"a tie in steps and a tie in time: two lines, the fastest named first",
       {WithSteps(10, 0, 50), WithSteps(10, 1, 10.1), WithSteps(10, 0, 30), WithSteps(4, 0, 20), WithSteps(4, 0, 10)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Javított buborék és", "Beillesztéses,",
        "leggyorsabb: Beillesztéses és Minimumkiválasztásos."}},
      {"three tied in time",
       {WithSteps(9, 0, 200), WithSteps(10, 1, 100, 3), WithSteps(10, 0, 104, 1), WithSteps(40, 0, 102),
        WithSteps(40, 0, 300)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Egyszerű cserés,",
        "leggyorsabb: Minimumkiválasztásos, Buborék és Javított buborék."}},
      {"4,9% apart, both reading 1,0 on the page",
       {WithSteps(10, 0, 1.0), WithSteps(10, 1, 1.049), WithSteps(9, 0, 5), WithSteps(10, 0, 5), WithSteps(10, 0, 5)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Buborék,", "leggyorsabb: Egyszerű cserés és Minimumkiválasztásos."}},
      {"both below what the clock resolves",
       {WithSteps(10, 0, 5), WithSteps(10, 1, 0.009), WithSteps(9, 0, 0.002), WithSteps(10, 0, 5), WithSteps(10, 0, 5)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Buborék,", "leggyorsabb: Buborék és Minimumkiválasztásos."}},
      {"the classic methods alike, as under a clock that stands: each part breaks at a space",
       {WithSteps(3, 0), WithSteps(3, 0), WithSteps(3, 0), WithSteps(3, 0), WithSteps(3, 0)},
       {"Legkevesebb összehasonlítás és mozgatás együtt: Egyszerű cserés,",
        "Minimumkiválasztásos, Buborék, Javított buborék és Beillesztéses,",
        "leggyorsabb: Egyszerű cserés, Minimumkiválasztásos, Buborék, Javított",
        "buborék és Beillesztéses."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    // Any other method takes more steps and more time than every classic one.
    const MethodMeasures measures = ClassicFigures(c.measures, WithSteps(1000, 1000, 1000));
    for (const std::string& line : VerdictLines(measures, VerdictWidth, 4)) {
      EXPECT_LE(static_cast<int>(line.size()), VerdictWidth) << Utf8(line);
      lines.push_back(Utf8(line));
    }
    EXPECT_EQ(lines, c.lines);
  }
}

// Every method alike, as under a clock that stands, is "mindegyik"; six
// alike in both would take five lines where four are left, so the two
// parts run on together.
TEST(ComparisonPage, AVerdictNamingManyRunsOnTogetherWithinItsRows) {
  MethodMeasures measures;
  for (MethodFigures& figures : measures) figures = WithSteps(3, 0, 10);
  EXPECT_EQ(VerdictLines(measures, VerdictWidth, 4),
            (std::vector<std::string>{"Legkevesebb \x94sszehasonl\xA1t\xA0s \x82s mozgat\xA0s egy\x81tt: mindegyik,",
                                      "leggyorsabb: mindegyik."}));
  for (int m = 6; m < MethodCount; ++m) measures[m] = WithSteps(9, 0, 20);
  const std::vector<std::string> lines = VerdictLines(measures, VerdictWidth, 4);
  ASSERT_EQ(lines.size(), 4u);
  std::string together;
  for (const std::string& line : lines) together += (together.empty() ? "" : " ") + Utf8(line);
  EXPECT_EQ(together,
            "Legkevesebb összehasonlítás és mozgatás együtt: Egyszerű cserés, Minimumkiválasztásos, Buborék, Javított "
            "buborék, Beillesztéses és Javított beillesztéses, leggyorsabb: Egyszerű cserés, Minimumkiválasztásos, "
            "Buborék, Javított buborék, Beillesztéses és Javított beillesztéses.");
}

// The first row from the top whose text, from column 3 on, starts with the
// given text; 0 when none does.
int RowStartingWith(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= 25; ++row)
    if (CellsText(screen, row, 3, 80).starts_with(text)) return row;
  return 0;
}

constexpr std::string_view TableHeader = "Módszer";
constexpr std::string_view BarsLabel = "Összehasonlítások és mozgatások együtt";
constexpr std::string_view VerdictStart = "Legkevesebb";

// The cells whose text depends on how fast this machine is: the times,
// their spreads and the verdict.
Screen WithTimesMasked(Screen screen) {
  const int header = RowStartingWith(screen, TableHeader);
  for (int row = header + 1; row <= header + MethodCount; ++row)
    for (int column = 50; column <= 66; ++column) screen.At(column, row).Char = '*';
  // The fastest follow the fewest steps on one line or more, as the times fall.
  const int verdict = RowStartingWith(screen, VerdictStart);
  const size_t fewestEnd = RowBytes(screen, verdict).find(',');
  for (int column = static_cast<int>(fewestEnd) + 2; column <= 78; ++column) screen.At(column, verdict).Char = '*';
  for (int row = verdict + 1; row <= std::min(verdict + 3, 23); ++row)
    for (int column = 3; column <= 78; ++column) screen.At(column, row).Char = '*';
  return screen;
}

TEST(ComparisonPage, ShowsEveryMethodOnTheFilledArrayWithTheirBars) {
  Scenario s;
  SteadyClock steady;
  s.Bench.Monotonic = &steady;  // real times, which the mask must cover
  s.Type("Fl\r").Esc().Type("E");
  s.Run();
  ASSERT_TRUE(s.ScriptRanOut);  // in the spinner
  EXPECT_TRUE(MatchesFixture(WithTimesMasked(s.Shown()), "comparison_page"));
  EXPECT_EQ(s.Bench.Working.All(), s.Bench.Pattern.All());
}

// The bars' width on the page, in cells.
constexpr int PageBarWidth = 44;

// A method's row with the time the fake clock gives.
std::string MethodRow(MethodId method, const SortCounts& counts) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%16ld%9ld%9s ±0,0%%     rendben", counts.Comparisons, counts.Moves,
                "< 0,01");
  return Padded(Utf8(MethodName(method)), 22) + numbers;
}

// A bar of so many half cells and the sum after it.
std::string BarText(int half_cells, const SortCounts& counts) {
  std::string text;
  for (int i = 0; i < half_cells / 2; ++i) text += "█";
  if (half_cells % 2 == 1) text += "▌";
  return text + " " + std::to_string(counts.Comparisons + counts.Moves);
}

struct PageCase {
  const char* what;
  const FillEntry* fill;  // that wrote Pattern, if any
  std::string heading;
  int16_t size;
  int (*value)(int position);  // of Pattern at 1..size
  std::array<std::pair<long, long>, ClassicMethods.size()> counts;  // comparisons, exchanges, worked out by hand
  std::array<int, ClassicMethods.size()> bars;  // half cells, when the classic methods are all there is
};

// Counts of six digits and bars of the whole width still leave the last
// column free, so nothing wraps. Each method's row shows what the model
// counts, its bar what BarHalfCells makes of the counts, and the verdict
// follows every method's table and bars, within the frame.
TEST(ComparisonPage, ListsCountsAndBarsWithinTheFrame) {
  const PageCase cases[] = {
      {"before any fill",
       nullptr,
       "Egybevetés: 100 elem, a tömb még nincs föltöltve (csupa 0)",
       100,
       [](int) { return 0; },
       {{{4950, 0}, {4950, 99}, {4950, 0}, {99, 0}, {99, 0}}},
       {83, 88, 83, 2, 2}},
      {"1000 descending",
       &Fills[1],
       "Egybevetés: 1000 elem, Föltöltés csökkenve",
       1000,
       [](int i) { return 1000 - i; },
       {{{499500, 499500}, {499500, 999}, {499500, 499500}, {499500, 499500}, {499500, 499500}}},
       {88, 22, 88, 88, 88}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s;
    s.StartConsoleOnly();
    s.Bench.ArraySize = c.size;
    for (int i = 1; i <= c.size; ++i) s.Bench.Pattern[i] = static_cast<int16_t>(c.value(i));
    s.Bench.CopyPatternToWorking();
    if (c.fill != nullptr) s.Bench.LastFill = {c.fill, c.size};
    s.Call([&] { CompareMethods(s.console(), s.Bench); });
    const Screen& page = s.Shown();
    EXPECT_EQ(Describe(page), "page " + c.heading + " at " + std::to_string((80 - Utf8Length(c.heading)) / 2 + 2));

    MethodMeasures expected;
    for (MethodId method : AllMethods) {
      ElementArray sorted = s.Bench.Pattern;
      expected[IndexOf(method)] = WithSteps(0, 0);
      expected[IndexOf(method)].Counts = CountedSort(method, sorted, c.size);
    }
    for (size_t m = 0; m < ClassicMethods.size(); ++m) {
      SCOPED_TRACE(MethodName(ClassicMethods[m]));
      EXPECT_EQ(expected[IndexOf(ClassicMethods[m])].Counts,
                (SortCounts{c.counts[m].first, c.counts[m].second, MovesPerExchange * c.counts[m].second}));
    }
    MethodMeasures classicOnly = expected;
    for (MethodId method : AllMethods) classicOnly[IndexOf(method)].Counts = {};
    for (MethodId method : ClassicMethods) classicOnly[IndexOf(method)].Counts = expected[IndexOf(method)].Counts;
    EXPECT_EQ(ClassicBars(classicOnly, PageBarWidth), c.bars);

    const int header = RowStartingWith(page, TableHeader);
    const int barsLabel = RowStartingWith(page, BarsLabel);
    const int verdict = RowStartingWith(page, VerdictStart);
    ASSERT_GE(header, 2) << ScreenText(page);
    EXPECT_GT(barsLabel, header + MethodCount);
    EXPECT_GT(verdict, barsLabel + MethodCount);
    const std::array<int, MethodCount> bars = BarHalfCells(expected, PageBarWidth);
    for (MethodId method : AllMethods) {
      SCOPED_TRACE(MethodName(method));
      const SortCounts& counts = expected[IndexOf(method)].Counts;
      EXPECT_EQ(CellsText(page, header + NumberOf(method), 3, 78), Padded(MethodRow(method, counts), 76));
      EXPECT_EQ(CellsText(page, barsLabel + NumberOf(method), 3, 78),
                Padded(Padded(Utf8(MethodName(method)), 23) + BarText(bars[IndexOf(method)], counts), 76));
    }
    // The fake clock stands, so every method is as fast as the fastest.
    const std::vector<std::string> summary = VerdictLines(expected, VerdictWidth, 4);
    ASSERT_LE(verdict + static_cast<int>(summary.size()) - 1, 23);
    for (size_t line = 0; line < summary.size(); ++line)
      EXPECT_EQ(CellsText(page, verdict + static_cast<int>(line), 2, 78), Padded(" " + Utf8(summary[line]), 77));
    for (int row = 2; row <= 23; ++row) EXPECT_EQ(CellsText(page, row, 78, 80), " ▒ ") << row;
    EXPECT_EQ(s.Bench.Working.All(), s.Bench.Pattern.All());
  }
}

// The heading names the fill while the array is what it made, and says so
// while no fill has written it.
TEST(ComparisonPage, NamesTheFillOnlyWhileTheArrayIsWhatItMade) {
  struct Case {
    const char* keys;
    std::string heading;
  };
  for (const Case& c : {Case{"E", "Egybevetés: 100 elem, a tömb még nincs föltöltve (csupa 0)"},
                        Case{"P1000\rE", "Egybevetés: 1000 elem, a tömb még nincs föltöltve (csupa 0)"},
                        Case{"FN\r\x1b"
                             "E",
                             "Egybevetés: 100 elem, Föltöltés növekedve"},
                        Case{"Fa\r\x1bP100\rE", "Egybevetés: 100 elem, Föltöltés azonosakkal"},
                        Case{"Fm\r\x1bP101\rE", "Egybevetés: 101 elem"},
                        Case{"Fm\r\x1bP101\rFl\r\x1b"
                             "E",
                             "Egybevetés: 101 elem, Föltöltés véletlenekkel"}}) {
    SCOPED_TRACE(c.keys);
    Scenario s;
    s.Type(c.keys);
    s.Run();
    EXPECT_EQ(Describe(s.Shown()), "page " + c.heading + " at " + std::to_string((80 - Utf8Length(c.heading)) / 2 + 2));
    EXPECT_EQ(s.Bench.Working.All(), s.Bench.Pattern.All());
  }
}

}  // namespace
