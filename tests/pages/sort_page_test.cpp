/*
 * Tests of the sort page and its timing helpers, driven through a scripted Scenario. WatchingClock
 * replaces the workbench's clock and snapshots the screen and working array at each reading, so a
 * test can prove that the sort, and nothing else, happened between the start and stop readings.
 * One test runs per sort method: it checks the listing of 100 entries, the elapsed time, the
 * comparison and exchange counts against a separate CountedSort run, and that the arrays are
 * restored. Further tests cover where ReportRun lands and scrolls, and how MarkStart and MarkStop
 * compute elapsed hundredths across midnight.
 */
#include "support/method_print.h"
#include "pages/sort_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "model/sort_methods.h"
#include "model/workbench.h"
#include "pages/fill_page.h"
#include "pages/page_frame.h"
#include "runtime/random.h"
#include "runtime/time_of_day.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

namespace {

// A clock that moves on by a fixed step at every reading and notes what the
// screen and the working array held when it was read.
class WatchingClock final : public TimeOfDayClock {
 public:
  // The start time is kept as hundredths since midnight, and step is added after every reading.
  WatchingClock(const Console& console, const Workbench& bench, int hour, int minute, int second, int hundredths, int step)
      : console_(console),
        bench_(bench),
        now_(HundredthsSinceMidnight({static_cast<uint16_t>(hour), static_cast<uint16_t>(minute),
                                      static_cast<uint16_t>(second), static_cast<uint16_t>(hundredths)})),
        step_(step) {}

  // The snapshot is taken before the time advances, and the value returned is the one from before
  // the step, so the first reading is the start time itself. For example, 23:59:59.99 is 8639999,
  // and with step 1 the next reading wraps to 0.
  TimeOfDay Now() override {
    Readings.push_back({console_.Shown(), bench_.Working.All()});
    const int reading = now_;
    now_ = (now_ + step_) % HundredthsPerDay;
    return TimeOfDayAt(reading);
  }

  // Copies of the screen and the whole array at the moment of one reading.
  struct Reading {
    Screen Shown;
    std::array<int16_t, MaxArraySize> Array;
  };
  std::vector<Reading> Readings;

 private:
  const Console& console_;
  const Workbench& bench_;
  int now_;
  int step_;
};


// title_column is where the title starts on the page shown while sorting; name_column is the
// column that Describe reports for the finished page.
struct MethodCase {
  MethodId number;
  std::string title;
  int title_column;
  std::string name;
  int name_column;
};

void PrintTo(const MethodCase& c, std::ostream* out) { *out << c.name; }

class SortPageOfEachMethod : public ::testing::TestWithParam<MethodCase> {};

TEST_P(SortPageOfEachMethod, SortsBetweenTheTwoReadingsAndListsTheSortedArrayWithTheTimeItTook) {
  const MethodCase& c = GetParam();
  Scenario s;
  s.StartConsoleOnly();
  s.CallFillPage(4, 504958253, 100);
  const std::array<int16_t, MaxArraySize> unsorted = s.Bench.Pattern.All();
  std::vector<int> sorted(unsorted.begin(), unsorted.begin() + 100);
  std::sort(sorted.begin(), sorted.end());

  // A step of 7 makes the two readings 7 hundredths apart, which is the elapsed time expected on
  // row 17.
  WatchingClock clock(s.console(), s.Bench, 10, 0, 0, 0, 7);
  s.Bench.TimeOfDay = &clock;
  s.Call([&] { ShowSortPage(s.console(), s.Bench, c.number); });
  ASSERT_TRUE(s.ScriptRanOut);  // in the spinner, with the page on the screen

  // The title stood alone on the framed page while the clock was read, and
  // nothing but the sort happened between the two readings.
  ASSERT_EQ(clock.Readings.size(), 2u);
  const Screen& at_start = clock.Readings[0].Shown;
  // The title is checked with one blank on each side, from the column before it to the column
  // after it.
  EXPECT_EQ(CellsText(at_start, 12, c.title_column - 1, c.title_column + Utf8Length(c.title)), " " + c.title + " ");
  EXPECT_EQ(Describe(at_start), "framed page");
  // The screen is identical at both readings, so nothing was drawn while the sort ran.
  EXPECT_EQ(clock.Readings[1].Shown.Cells, at_start.Cells);
  EXPECT_EQ(clock.Readings[0].Array, unsorted);
  EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), clock.Readings[1].Array.begin()));
  EXPECT_TRUE(std::equal(unsorted.begin() + 100, unsorted.end(), clock.Readings[1].Array.begin() + 100));

  const Screen& page = s.Shown();
  EXPECT_EQ(Describe(page), "page " + c.name + " at " + std::to_string(c.name_column));
  for (int i = 1; i <= 100; ++i) {
    // Seven entries per row, 11 columns each, starting at row 2, column 2. Entry 100 gives
    // (99)/7+2 = row 16 and 11*(99%7)+2 = column 13.
    const int row = (i - 1) / 7 + 2, column = 11 * ((i - 1) % 7) + 2;
    ASSERT_EQ(CellsText(page, row, column, column + 10), ListingEntry(i, sorted[i - 1])) << "entry " << i;
  }
  EXPECT_EQ(CellsText(page, 17, 2, 78), Padded("Eltelt idő:7 századmásodperc.", 77));
  // What the method counts on this array, from a run of its own.
  ElementArray counted = s.Bench.Pattern;
  // CountedSort runs on a copy, so Pattern stays as filled for the checks below.
  const SortCounts counts = CountedSort(c.number, counted, 100);
  EXPECT_EQ(CellsText(page, 18, 2, 78), Padded("Összehasonlítások száma: " + std::to_string(counts.Comparisons) +
                                                     ", cserék száma: " + std::to_string(counts.Exchanges) + ".",
                                                 77));
  EXPECT_EQ(CellsText(page, 19, 2, 78), Padded("Pontos idő: < 0,01 µs (±0,0%).", 77));
  EXPECT_EQ(s.Bench.Working.All(), unsorted);  // back to unsorted for the next method
  EXPECT_EQ(s.Bench.Pattern.All(), unsorted);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SortPageOfEachMethod,
    ::testing::Values(MethodCase{MethodId::SimpleExchange, "Egyszerű cserés rendezés", 28, "Egyszerű cserés", 34},
                      MethodCase{MethodId::MinimumSelection, "Minimumkiválasztásos rendezés", 26, "Minimumkiválasztásos", 32},
                      MethodCase{MethodId::Bubble, "Buborék", 36, "Buborék", 38},
                      MethodCase{MethodId::ImprovedBubble, "Javított buborék", 32, "Javított buborék", 34},
                      MethodCase{MethodId::Insertion, "Beillesztéses", 36, "Beillesztéses", 35}));

TEST(SortPage, ShowsTheSortedFillUnderTheMethodsNameAndTheReportBelow) {
  Scenario s;
  s.Clock.Set(13, 45, 30, 25);
  s.Type("Fl\r").Esc().Type("RB");
  s.Run();
  EXPECT_TRUE(MatchesFixture(s.Shown(), "sort_page_bubble"));
  // Bubble compares every pair once and exchanges every pair out of order.
  long inversions = 0;
  // Counts the pairs that are out of order; for bubble sort this number equals the exchanges.
  for (int i = 1; i <= 100; ++i)
    for (int j = i + 1; j <= 100; ++j) inversions += s.Bench.Pattern[i] > s.Bench.Pattern[j];
  EXPECT_EQ(CellsText(s.Shown(), 18, 2, 60),
            Padded("Összehasonlítások száma: 4950, cserék száma: " + std::to_string(inversions) + ".", 59));
}

struct PlacementCase {
  int16_t size;
  int last_entries_row;  // window rows, after the report's line ends
  int report_row;
  int cursor_row;
};

TEST(ReportRun, LandsBelowTheEntriesAndScrollsTheWindowOnItsBottomRow) {
  // The report and the two lines under it; each line end on the bottom row scrolls.
  struct LinesCase {
    int16_t size;
    int last_entries_row;  // window rows, after the page's line ends
    int report_row;
  };
  // Window rows are screen rows minus one, because the frame takes screen row 1. Sizes that fill
  // their last row exactly (105 and 154) put the report one row further down than a partly filled
  // row does. Sizes 153 and up overflow the 22-row window and scroll it.
  for (const LinesCase& c : {LinesCase{100, 15, 16}, LinesCase{105, 15, 17}, LinesCase{153, 18, 19},
                             LinesCase{154, 17, 19}, LinesCase{1000, 18, 19}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size);
    Scenario s;
    s.StartConsoleOnly();
    s.Bench.ArraySize = c.size;
    s.Call([&] { ShowSortPage(s.console(), s.Bench, MethodId::Bubble); });  // before any fill: all zeros, so no exchange
    const Screen& page = s.Shown();
    // This is the slot, 0 to 6, of the last entry within its row, which locates its 11 columns.
    const int last_slot = (c.size - 1) % 7;
    EXPECT_EQ(CellsText(page, c.last_entries_row + 1, 2 + 11 * last_slot, 12 + 11 * last_slot),
              ListingEntry(c.size, 0));
    const std::string lines[] = {
        "Eltelt idő:0 századmásodperc.",
        "Összehasonlítások száma: " + std::to_string(c.size * (c.size - 1) / 2) + ", cserék száma: 0.",
        "Pontos idő: < 0,01 µs (±0,0%)."};
    // Every row below the entries must hold one of the three report lines in order, or be blank.
    for (int row = c.last_entries_row + 1; row <= 22; ++row) {
      const int line = row - c.report_row;
      const std::string expected = line >= 0 && line < 3 ? lines[line] : "";
      EXPECT_EQ(CellsText(page, row + 1, 2, 78), Padded(expected, 77)) << "window row " << row;
    }
  }
}

TEST(ReportRun, LeavesTheCursorAtTheStartOfTheRowAfterTheReport) {
  for (const PlacementCase& c :
       {PlacementCase{100, 15, 16, 17}, PlacementCase{105, 15, 17, 18}, PlacementCase{1000, 20, 21, 22}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size);
    Scenario s;
    s.StartConsoleOnly();
    s.Bench.ArraySize = c.size;
    // The frame and window are set up by hand so that ReportRun can be tested alone, without the
    // sort page.
    DrawFrame(s.console(), 1, 1, 24, 79);
    s.console().SetWindow(2, 2, 78, 23);
    ReportRun(s.console(), s.Bench, "Buborék");
    EXPECT_EQ(s.Shown().CursorColumn, 1);
    EXPECT_EQ(s.Shown().CursorRow, c.cursor_row);
  }
}

struct ClockCase {
  int hour, minute, second, hundredths, step;
  int start, stop, elapsed;
};

TEST(MarkStartAndStop, GiveTheHundredthsBetweenTheReadingsAlsoAcrossMidnight) {
  // 23:59:59.50 is 8639950; adding 275 wraps to 225, yet the elapsed time is still 275. The last
  // case steps a full day less one hundredth.
  for (const ClockCase& c :
       {ClockCase{12, 0, 0, 0, 0, 4320000, 4320000, 0}, ClockCase{13, 45, 30, 25, 12, 4953025, 4953037, 12},
        ClockCase{23, 59, 59, 99, 1, 8639999, 0, 1}, ClockCase{23, 59, 59, 50, 275, 8639950, 225, 275},
        ClockCase{0, 0, 0, 0, 8639999, 0, 8639999, 8639999}}) {
    SCOPED_TRACE(::testing::Message() << c.hour << ":" << c.minute << ":" << c.second << "." << c.hundredths << " + "
                                      << c.step);
    Scenario s;
    WatchingClock clock(s.console(), s.Bench, c.hour, c.minute, c.second, c.hundredths, c.step);
    s.Bench.TimeOfDay = &clock;
    // Each call reads the clock once, so the stop time is the start time plus one step.
    MarkStart(s.Bench);
    MarkStop(s.Bench);
    EXPECT_EQ(s.Bench.StartTime, c.start);
    EXPECT_EQ(s.Bench.StopTime, c.stop);
    EXPECT_EQ(s.Bench.ElapsedTime, c.elapsed);
  }
}

TEST(ReportRun, WritesTheElapsedTimeWithoutPaddingBetweenLabelAndUnit) {
  // From 23:59:00.00, which is 8634000, a step of 12345 passes midnight; every step must appear
  // right after the label's colon with no padding.
  for (int step : {0, 5, 100, 12345}) {
    Scenario s;
    s.StartConsoleOnly();
    WatchingClock clock(s.console(), s.Bench, 23, 59, 0, 0, step);
    s.Bench.TimeOfDay = &clock;
    s.Call([&] { ShowSortPage(s.console(), s.Bench, MethodId::SimpleExchange); });
    EXPECT_EQ(CellsText(s.Shown(), 17, 2, 78), Padded("Eltelt idő:" + std::to_string(step) + " századmásodperc.", 77));
  }
}

}  // namespace
