#include "support/method_print.h"
#include "pages/step_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/sort_methods.h"
#include "support/element_arrays.h"
#include "model/step_record.h"
#include "model/workbench.h"
#include "pages/page_frame.h"
#include "pages/step_picture.h"
#include "support/device_keys.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/step_view_rows.h"
#include "support/widest_lesson.h"
#include "text_screen/key_codes.h"

namespace {

// 0..30, 25 of them: the first 25 elements the view starts with.
const std::vector<int> Values = {17, 12, 30, 5, 0, 22, 8, 14, 3, 27, 11, 19, 6,
                                 25, 1, 9, 16, 28, 4, 21, 13, 2, 24, 10, 7};

constexpr uint8_t FullBlock = 219;
constexpr uint8_t LowerHalfBlock = 220;
constexpr uint8_t DarkShade = 178;

// The array as a fill would leave it, the values first: which fill does
// not matter to the view, only that one has written the array.
void SetPattern(Workbench& bench, const std::vector<int>& values) {
  for (int i = 1; i <= MaxArraySize; ++i) bench.Pattern[i] = static_cast<int16_t>(i <= 25 ? values[i - 1] : 1000 + i);
  bench.CopyPatternToWorking();
  bench.LastFill = {&Fills[0], MaxArraySize};
}

// The view of a method on the values, with the keys typed.
struct StepRun {
  StepRun(MethodId method, const std::string& keys, const std::vector<int>& values = Values,
          std::function<void(const Screen&)> on_show = nullptr) {
    s.StartConsoleOnly();
    SetPattern(s.Bench, values);
    s.Type(keys);
    s.Keys.OnShow = std::move(on_show);
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
  }
  Scenario s;
};

// Half rows of bar 1..n as drawn, counted up from the bottom row.
int ShownHalves(const Screen& screen, int position, int n = 25, BarRows rows = {TopRow, BottomRow}) {
  const BarSpan span = BarColumns(position, n);
  int halves = 0;
  for (int row = rows.Bottom; row >= rows.Top; --row) {
    const uint8_t c = screen.At(span.First, row).Char;
    for (int column = span.First; column <= span.Last; ++column)
      EXPECT_EQ(screen.At(column, row).Char, c) << "all columns of bar " << position;
    halves += c == FullBlock || c == DarkShade ? 2 : c == LowerHalfBlock ? 1 : 0;
  }
  return halves;
}

// The words under the bars of a row, left to right.
std::string CountsText(MethodId method, const SortCounts& counts) {
  if (MethodOf(method).Rearranges == Rearranging::Moves)
    return "Összehasonlítások száma: " + std::to_string(counts.Comparisons) + ", mozgatások száma: " +
           std::to_string(counts.Moves) + ".";
  return "Összehasonlítások száma: " + std::to_string(counts.Comparisons) + ", cserék száma: " +
         std::to_string(counts.Exchanges) + ".";
}

// Own elements typed on the prompt: "A", the values, Enter.
std::string Own(const std::string& values) { return "A" + values + "\r"; }

// Bubble on the textbook's example: before any step, after seven (the
// seventh an exchange: its pair in red, the lines it ran in reverse video,
// the last position in order in green shade), and at the end, every bar in
// the shade of the part in order.
TEST(StepView, ShowsTheTextbookExampleBeforeAfterAnExchangeAndAtTheEnd) {
  for (const auto& [keys, fixture] : {std::pair{"", "step_view_start"}, std::pair{"       ", "step_view_exchange"},
                                      std::pair{"\r", "step_view_end"}}) {
    SCOPED_TRACE(fixture);
    StepRun run(MethodId::Bubble, Own("5 3 8 1 9 2") + keys);
    EXPECT_TRUE(run.s.ScriptRanOut);
    EXPECT_TRUE(MatchesFixture(run.s.Shown(), fixture));
  }
}

// Quick sort on the textbook's example at its sixth step splits 1..3 with
// 5..6 waiting, the part before it (none) in order; merge sort at its
// seventh merges 1..6, k = 3, and B under A holds what the merge wrote.
TEST(StepView, ShowsQuickSortsPartsAndMergeSortsSecondArray) {
  for (const auto& [method, keys, fixture] : {std::tuple{MethodId::Quick, "      ", "step_view_quick"},
                                              std::tuple{MethodId::Merge, "       ", "step_view_merge"}}) {
    SCOPED_TRACE(fixture);
    StepRun run(method, Own("5 3 8 1 9 2") + keys);
    EXPECT_TRUE(run.s.ScriptRanOut);
    EXPECT_TRUE(MatchesFixture(run.s.Shown(), fixture));
  }
}

// At every step of every method on 25 of the widest values the frame's
// edges stand whole: what a step did, however many moves, fits the status
// row, and so does everything else.
TEST(StepView, EveryStepOfEveryMethodKeepsInsideTheFrameOnTheWidestValues) {
  const WidestLesson widest = MakeWidestLesson();
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(MethodOf(method).Token);
    Scenario s;
    s.StartConsoleOnly();
    SetPattern(s.Bench, Values);
    s.Type(Own(widest.Typed));
    // Every step of the longest run, and the end: one screen each.
    for (int step = 0; step <= MaxStepElements * (MaxStepElements - 1) / 2; ++step) {
      s.Keys.PauseTyping();
      s.Press(Space);
    }
    int screens = 0;
    const auto frameWhole = [&screens](const Screen& screen) {
      ++screens;
      for (int row = 2; row <= 23; ++row) {
        ASSERT_EQ(screen.At(1, row).Char, FrameChar) << "row " << row << "\n" << ScreenText(screen);
        ASSERT_EQ(screen.At(79, row).Char, FrameChar) << "row " << row << "\n" << ScreenText(screen);
        ASSERT_EQ(screen.At(80, row).Char, ' ') << "row " << row << "\n" << ScreenText(screen);
      }
    };
    s.Keys.OnShow = frameWhole;
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
    frameWhole(s.Shown());
    EXPECT_GT(screens, MaxStepElements);
  }
}

// What a step did fits the status row's 76 cells: whole where it fits,
// else without the compared values, which the bars show, and past that cut
// short.
TEST(StepView, AStepsTextFitsTheStatusRow) {
  SortStep merged;
  merged.First = 12;
  merged.Second = 13;
  merged.FirstValue = 999;
  merged.SecondValue = -999;
  merged.Holds = true;
  merged.Moves = {{13, SecondPlace(12), -999}, {12, SecondPlace(13), 999}, {SecondPlace(11), 11, -999},
                  {SecondPlace(12), 12, -999}, {SecondPlace(13), 13, 999}};
  SortStep scattered = merged;
  for (int k = 0; k < 8; ++k) scattered.Moves.push_back({2 * k + 1, SecondPlace(24 - 2 * k), 5});
  struct Case {
    const char* what;
    const SortStep& step;
    int width;
    std::string text;
  };
  for (const Case& c : {
           Case{"whole", merged, 90,
                "A[12] = 999 > A[13] = -999, majd B[12]:=A[13], B[13]:=A[12], A[11..13]:=B[11..13]"},
           Case{"by names", merged, 76, "A[12] > A[13], majd B[12]:=A[13], B[13]:=A[12], A[11..13]:=B[11..13]"},
           Case{"cut short", scattered, 76,
                "A[12] > A[13], majd B[12]:=A[13], B[13]:=A[12], A[11..13]:=B[11..13], B[2..."},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FittedStepText(c.step, c.width), c.text);
    EXPECT_LE(static_cast<int>(FittedStepText(c.step, c.width).size()), c.width);
  }
}

// Enter runs every method to its end, one step per delay on the fake clock;
// the counts are what the method counts on these values, as on the sort page.
TEST(StepView, EnterRunsEachMethodToTheEndWithOneStepPerDelay) {
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(MethodOf(method).Token);
    StepRun run(method, "\r");
    ElementArray counted;
    std::copy(Values.begin(), Values.end(), counted.All().begin());
    const SortCounts counts = CountedSort(method, counted, 25);
    const Screen& screen = run.s.Shown();
    EXPECT_EQ(CellsText(screen, CountsRow, 3, 78).substr(0, CountsText(method, counts).size()), CountsText(method, counts));
    EXPECT_EQ(CellsText(screen, StatusRow, 3, 7), "Kész.");
    std::vector<int> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    const BarRows rows = BarRowsOf(method);
    for (int position = 1; position <= 25; ++position) {
      EXPECT_EQ(ShownHalves(screen, position, 25, rows), BarHalves(sorted[position - 1], 0, 30, rows.Bottom - rows.Top + 1))
          << "bar " << position;
      // In the shade of the part in order, but for the bars only half a row tall.
      if (BarHalves(sorted[position - 1], 0, 30, rows.Bottom - rows.Top + 1) >= 2) {
        EXPECT_EQ(screen.At(BarColumns(position, 25).First, rows.Bottom).Char, DarkShade) << position;
      }
    }
    // The first step comes with the Enter; every later one and the end
    // wait out the delay. A step is a comparison.
    EXPECT_EQ(run.s.Keys.KeyWaitMilliseconds, static_cast<uint64_t>(counts.Comparisons * StartDelay));
    const std::string steps = std::to_string(counts.Comparisons);
    EXPECT_TRUE(CellsText(screen, 7, 60, 78).starts_with("Lépés: " + steps + " / " + steps + " "))
        << CellsText(screen, 7, 60, 78);
    EXPECT_EQ(run.s.Bench.Working.All(), run.s.Bench.Pattern.All());
  }
}

// A bar is 1..16 half rows: the smallest value half a row, the largest
// eight rows, negative values like any other; equal values all full.
TEST(StepView, BarsScaleFromTheSmallestToTheLargestValue) {
  struct Case {
    int value, smallest, largest, halves;
  };
  for (const Case& c : {Case{0, 0, 15, 1}, Case{15, 0, 15, 16}, Case{7, 0, 15, 8}, Case{-999, -999, 999, 1},
                        Case{999, -999, 999, 16}, Case{0, -999, 999, 9}, Case{-5, -10, -1, 9}, Case{4, 4, 4, 16}})
    EXPECT_EQ(BarHalves(c.value, c.smallest, c.largest), c.halves) << c.value << " in " << c.smallest << ".."
                                                                    << c.largest;

  StepRun equal(MethodId::Insertion, "", std::vector<int>(25, 0));
  for (int position = 1; position <= 25; ++position) EXPECT_EQ(ShownHalves(equal.s.Shown(), position), 16);
}

// The bars as drawn, each scaled in 15 half rows above the smallest's one
// and rounded to the nearest half row: a scaled value of exactly a half
// rounds up, as does one just above it; one just below rounds down.
TEST(StepView, DrawnBarsRoundAHalfRowUp) {
  struct Case {
    int smallest, value, largest, halves;
  };
  const Case cases[] = {
      {0, 1, 30, 2},         // 0.5
      {0, 1, 29, 2},         // 0.517
      {0, 1, 31, 1},         // 0.484
      {0, 29, 30, 16},       // 14.5: as tall as the largest
      {0, 28, 30, 15},       // 14.0
      {-31, -16, -1, 9},     // 7.5, all below zero
      {-999, -666, 999, 4},  // 2.5 over the widest span
      {-999, -665, 999, 4},  // 2.508
      {-999, -667, 999, 3},  // 2.492
      {-999, 666, 999, 14},  // 12.5
      {-999, 665, 999, 13},  // 12.492
  };
  for (const Case& c : cases) {
    const std::string typed =
        std::to_string(c.smallest) + " " + std::to_string(c.value) + " " + std::to_string(c.largest);
    SCOPED_TRACE(typed);
    StepRun run(MethodId::Bubble, Own(typed));
    EXPECT_EQ(ShownHalves(run.s.Shown(), 1, 3), 1);
    EXPECT_EQ(ShownHalves(run.s.Shown(), 2, 3), c.halves);
    EXPECT_EQ(ShownHalves(run.s.Shown(), 3, 3), 16);
  }
}

// The status row after a number of steps, one case for each kind of step;
// the whole row to the frame is compared, so a text shorter than the one
// before must leave nothing of it behind.
TEST(StepView, TheStatusRowSaysWhatEachKindOfStepDid) {
  // Minimum selection's first pass on these: 24 comparisons, the last of
  // them with its exchange of the first with the last.
  std::string lastSmallest = "12";
  for (int position = 2; position <= 24; ++position) lastSmallest += " 20";
  lastSmallest += " -999";
  struct Case {
    const char* name;
    MethodId method;
    std::string typed;
    std::string keys;
    const char* row;
  };
  for (const Case& c : {
           Case{"not greater, the values equal", MethodId::Bubble, "5 5", " ", "A[1] = 5 ≤ A[2] = 5"},
           Case{"not greater, the first smaller", MethodId::Bubble, "-999 999", " ", "A[1] = -999 ≤ A[2] = 999"},
           Case{"greater, with an exchange", MethodId::Bubble, "999 -999", " ", "A[1] = 999 > A[2] = -999: csere"},
           Case{"insertion's exchange", MethodId::Insertion, "2 1", " ", "A[1] = 2 > A[2] = 1: csere"},
           Case{"greater, no exchange", MethodId::MinimumSelection, "999 -999 0", " ", "A[1] = 999 > A[2] = -999"},
           Case{"minimum selection's exchange after the pass's last comparison", MethodId::MinimumSelection, "999 -999 0", "  ",
                "A[2] = -999 ≤ A[3] = 0, majd csere: A[1] = 999 és A[2] = -999"},
           Case{"minimum selection's exchange of the pair compared last", MethodId::MinimumSelection, "0 999 -999", "  ",
                "A[1] = 0 > A[3] = -999: csere"},
           Case{"minimum selection's exchange with itself", MethodId::MinimumSelection, "-999 999 0", "  ",
                "A[1] = -999 ≤ A[3] = 0, majd csere: A[1] = -999 önmagával"},
           Case{"the end after an exchange", MethodId::MinimumSelection, "999 -999", "  ", "Kész."},
           Case{"a short text after a long one", MethodId::MinimumSelection, "999 -999 0", "   ", "A[2] = 999 > A[3] = 0: csere"},
           Case{"back from a long text to a short one", MethodId::MinimumSelection, "999 -999 0", "  \b", "A[1] = 999 > A[2] = -999"},
           Case{"two-digit positions", MethodId::MinimumSelection, lastSmallest, std::string(24, ' '), "A[1] = 12 > A[25] = -999: csere"},
           Case{"a short text after two-digit positions", MethodId::MinimumSelection, lastSmallest, std::string(25, ' '),
                "A[2] = 20 ≤ A[3] = 20"},
           // What is set aside in y comes before the comparison, the moves it
           // leads to after it, to the end of the pass.
           Case{"moves to the end of a pass", MethodId::ImprovedInsertion, "3 1 2", " ",
                "y:=A[2]; A[1] = 3 > y = 1, majd A[2]:=A[1], A[1]:=y"},
           Case{"a move, the next comparison still to come", MethodId::ImprovedInsertion, "3 1 2", "  ",
                "y:=A[3]; A[2] = 3 > y = 2, majd A[3]:=A[2]"},
           Case{"nothing set aside, y put back", MethodId::ImprovedInsertion, "3 1 2", "   ", "A[1] = 1 ≤ y = 2, majd A[2]:=y"},
       }) {
    SCOPED_TRACE(c.name);
    StepRun run(c.method, Own(c.typed) + c.keys);
    ASSERT_TRUE(run.s.ScriptRanOut) << "paused after the last step";
    const std::string row = c.row;
    EXPECT_EQ(CellsText(run.s.Shown(), StatusRow, 3, 78), row + std::string(76 - Utf8Length(row), ' '));
  }
}

// K bars share the 75 columns with a blank column between; every value is
// shown: under its bar where it fits, else on two rows, odd positions above
// and even below, and the bars a row shorter to make room.
TEST(StepView, BarsShareTheWidthAndShowEveryValue) {
  struct Case {
    std::string typed;
    int n, width;
    bool two_value_rows;
  };
  std::string widest;  // -999 and 999 alternately, 25 of them
  for (int position = 1; position <= 25; ++position) widest += position % 2 == 1 ? "-999 " : "999 ";
  for (const Case& c : {Case{"-999 999", 2, 37, false}, Case{"5 3 8 1 9 2", 6, 11, false},
                        Case{"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25", 25, 2, false},
                        Case{"100 -20 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25", 25, 2, true},
                        Case{widest, 25, 2, true},
                        Case{"-999 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 999", 19, 3, true}}) {
    SCOPED_TRACE(c.typed);
    StepRun run(MethodId::SimpleExchange, Own(c.typed));
    const Screen& screen = run.s.Shown();
    for (int position = 1; position <= c.n; ++position) {
      const BarSpan span = BarColumns(position, c.n);
      EXPECT_EQ(span.Last - span.First + 1, c.width);
      if (position > 1) {
        EXPECT_EQ(span.First, BarColumns(position - 1, c.n).Last + 2) << "one blank between";
      }
      EXPECT_GE(span.First, 3);
      EXPECT_LE(span.Last, 77);
    }
    std::istringstream typed(c.typed);
    std::vector<std::string> values, odd, even, positions;
    for (std::string value; typed >> value;) {
      values.push_back(value);
      (values.size() % 2 == 1 ? odd : even).push_back(value);
      positions.push_back(std::to_string(values.size()));
    }
    if (c.two_value_rows) {
      EXPECT_EQ(WordsOf(screen, PositionRow - 1), positions);
      EXPECT_EQ(WordsOf(screen, ValueRow - 1), odd);
      EXPECT_EQ(WordsOf(screen, ValueRow), even);
      EXPECT_EQ(screen.At(BarColumns(1, c.n).First, BottomRow).Char, ' ') << "the bars end a row higher";
    } else {
      EXPECT_EQ(WordsOf(screen, PositionRow), positions);
      EXPECT_EQ(WordsOf(screen, ValueRow), values);
    }
    for (int row = TopRow; row <= ValueRow; ++row) EXPECT_EQ(CellsText(screen, row, 79, 79), "▒") << "row " << row;
    EXPECT_EQ(CellsText(screen, 2, 60, 66), "N = " + std::to_string(c.n) + (c.n < 10 ? "  " : " "));
  }
}

// Each screen the view shows, one a key: the keys come one at a time.
struct SteppedRun {
  SteppedRun(MethodId method, const std::string& typed, const std::vector<Key>& keys) {
    s.StartConsoleOnly();
    SetPattern(s.Bench, Values);
    s.Type(Own(typed));
    for (const Key& key : keys) {
      s.Keys.PauseTyping();
      s.Press(key);
    }
    s.Keys.OnShow = [this](const Screen& screen) { Screens.push_back(screen); };
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
  }
  Scenario s;
  std::vector<Screen> Screens;  // before each key read after the typed elements, and at the end
};


// Forward to the end with Space, back to the start with Backspace, forward
// again with Right and back with Left: every place shows the same screen
// each time, the bars, marks, lines, variables, counts and the last step's
// text alike; Home and End go to the start and the end.
TEST(StepView, GoingBackAndForwardAgainShowsTheSameScreens) {
  const std::vector<std::string> arrays = {"5 3 8 1 9 2", "4 4 4 4", "1 2 3 4 5", "5 4 3 2 1", "3 6 1 5 2 4"};
  for (const std::string& typed : arrays) {
    for (MethodId method : AllMethods) {
      SCOPED_TRACE(std::string(MethodOf(method).Token) + " on " + typed);
      std::vector<int> values;
      std::istringstream words(typed);
      for (int v; words >> v;) values.push_back(v);
      const int n = static_cast<int>(values.size());
      const int end = static_cast<int>(RecordSteps(method, ValuesOf(values), n).Steps.size()) + 1;
      std::vector<Key> keys;
      for (const Key& key : {Space, Backspace, Right, Left})
        for (int k = 0; k < end + 1; ++k) keys.push_back(key);  // one more than needed: it does nothing
      keys.insert(keys.end(), {End, Home, Right});
      SteppedRun run(method, typed, keys);
      const size_t first = 0;  // the elements typed ahead show nothing on their own
      ASSERT_EQ(run.Screens.size(), first + keys.size() + 1);
      const auto at = [&](size_t key) -> const Screen& { return run.Screens[first + key]; };
      std::vector<Screen> forward;
      for (int place = 0; place <= end; ++place) forward.push_back(at(place));
      for (int place = 1; place <= end; ++place)
        EXPECT_FALSE(forward[place] == forward[place - 1]) << "place " << place << " shows something new";
      const int pass = end + 1;
      for (int place = 0; place <= end; ++place) {
        EXPECT_TRUE(at(pass + end - place) == forward[place]) << "back to place " << place;
        EXPECT_TRUE(at(2 * pass + place) == forward[place]) << "forward again to place " << place;
        EXPECT_TRUE(at(3 * pass + end - place) == forward[place]) << "back again to place " << place;
      }
      EXPECT_TRUE(at(pass) == forward[end]) << "Space at the end does nothing";
      EXPECT_TRUE(at(2 * pass) == forward[0]) << "Backspace at the start does nothing";
      EXPECT_TRUE(at(4 * pass + 1) == forward[end]) << "End";
      EXPECT_TRUE(at(4 * pass + 2) == forward[0]) << "Home";
      EXPECT_TRUE(at(4 * pass + 3) == forward[1]) << "Right after Home";

      ElementArray counted;
      std::copy(values.begin(), values.end(), counted.All().begin());
      const SortCounts counts = CountedSort(method, counted, n);
      EXPECT_EQ(CellsText(forward[end], CountsRow, 3, 2 + Utf8Length(CountsText(method, counts))), CountsText(method, counts));
      EXPECT_EQ(CellsText(forward[end], StatusRow, 3, 7), "Kész.");
      EXPECT_EQ(CellsText(forward[0], StatusRow, 3, 78), std::string(76, ' '));
    }
  }
}

// The marks under the bars name i, j and m; the lines of the step stand in
// reverse video and the variables beside the text.
TEST(StepView, MarksTheVariablesUnderTheBarsAndBesideTheText) {
  // Minimum selection on 5 3 8 1 9 2, four steps: i = 1, j = 5, m = 4
  // at the fourth comparison, A[4] = 1 > A[5] = 9 being false.
  StepRun run(MethodId::MinimumSelection, Own("5 3 8 1 9 2") + "    ");
  const Screen& screen = run.s.Shown();
  EXPECT_EQ(CellsText(screen, 2, 60, 66), "N = 6  ");
  EXPECT_EQ(CellsText(screen, 3, 60, 66), "i = 1  ");
  EXPECT_EQ(CellsText(screen, 4, 60, 66), "j = 5  ");
  EXPECT_EQ(CellsText(screen, 5, 60, 66), "m = 4  ");
  EXPECT_EQ(WordsOf(screen, MarksRow), (std::vector<std::string>{"i", "m", "j"}));
  EXPECT_EQ(CellsText(screen, MarksRow, BarColumns(4, 6).First, BarColumns(4, 6).Last), "     m     ");
  EXPECT_EQ(CellsText(screen, StatusRow, 3, 21), "A[4] = 1 ≤ A[5] = 9");
  // Lines 3 and 4 ran ("Ciklus j=..." and "Ha A[m]>A[j] akkor m:=j"), in
  // reverse video from their first letter; the others not.
  for (int row = 2; row <= 8; ++row) {
    const bool ran = row == 4 || row == 5;
    int letter = 3;
    while (screen.At(letter, row).Char == ' ') ++letter;
    EXPECT_EQ(screen.At(letter, row).Attr, ran ? ReverseVideo : 0x07) << "row " << row;
    EXPECT_EQ(screen.At(letter - 1, row).Attr, 0x07) << "row " << row;
  }
}

// "+" halves and "-" doubles the delay within 10..1000 ms, while paused and
// while running, and the steps follow the delay the keys row shows.
TEST(StepView, PlusAndMinusSetTheDelayWithinItsLimits) {
  struct Case {
    const char* keys;
    int delay;
  };
  for (const Case& c : {Case{"+\r", 100}, Case{"++++\r", 12}, Case{"+++++\r", 10}, Case{"++++++\r", 10},
                        Case{"--\r", 800}, Case{"---\r", 1000}, Case{"----\r", 1000}, Case{"\r+", 100},
                        Case{"+-\r", 200}}) {
    SCOPED_TRACE(c.keys);
    std::string keys_row;
    StepRun run(MethodId::Bubble, c.keys, Values, [&](const Screen& screen) { keys_row = RowText(screen, KeysRow); });
    EXPECT_NE(keys_row.find("+/-: " + std::to_string(c.delay) + " ms  F1: billentyűk"), std::string::npos)
        << keys_row;
    // Bubble's 300 steps: the first with the Enter, then 299 and the end.
    EXPECT_EQ(run.s.Keys.KeyWaitMilliseconds, 300u * c.delay);
  }
}

// Any key but the view's own pauses a run; Space makes one step, also
// while running. An extended key is one key: its scan code does nothing
// (Alt+X's is 45, the code of "-"; Up's is 72, "H").
TEST(StepView, OtherKeysPauseARunAndSpaceMakesOneStep) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* counts;
  };
  const Key enter{KeyCode::Enter, 0};
  for (const Case& c : {Case{"letter", {enter, {'x', 0}}, "1, cserék száma: 1."},
                        Case{"Down", {enter, Key::Extended(ScanCode::Down)}, "1, cserék száma: 1."},
                        Case{"Alt+X", {enter, Key::Extended(45)}, "1, cserék száma: 1."},
                        Case{"Space", {enter, {' ', 0}}, "2, cserék száma: 1."},
                        Case{"Right", {enter, Right}, "2, cserék száma: 1."},
                        Case{"Left", {enter, Left}, "0, cserék száma: 0."},
                        Case{"Space paused", {{' ', 0}, {'x', 0}, {' ', 0}}, "2, cserék száma: 1."}}) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.StartConsoleOnly();
    SetPattern(s.Bench, Values);
    for (const Key& key : c.keys) s.Press(key);
    s.Call([&] { ShowStepView(s.console(), s.Bench, MethodId::Bubble); });
    EXPECT_TRUE(s.ScriptRanOut) << "paused, waiting for a key";
    const std::string label = "Összehasonlítások száma: ";
    EXPECT_EQ(CellsText(s.Shown(), CountsRow, 3, 78).substr(0, label.size() + std::strlen(c.counts)), label + c.counts);
    EXPECT_NE(RowText(s.Shown(), KeysRow).find("+/-: 200 ms"), std::string::npos) << RowText(s.Shown(), KeysRow);
    EXPECT_EQ(s.Keys.KeyWaitMilliseconds, 0u) << "no step waited out its delay";
  }
}

// The prompt for own elements: a line that is not accepted stays with its
// problem under it; Esc keeps the elements that were there.
TEST(StepView, TheElementsPromptTakesTwoToTwentyFiveIntegersInRange) {
  struct Case {
    const char* name;
    std::string typed;
    const char* problem;  // nothing: accepted
  };
  const std::string twentyFive = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25";
  const std::string fullest = "-999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 "
                              "-999 -999 -999 -999 -999 -999 -999 -999 -999";
  for (const Case& c : {
           Case{"textbook", "5 3 8 1 9 2", nullptr},
           Case{"two, blanks around", "  7   -7 ", nullptr},
           Case{"the limits", "-999 999 +5 007", nullptr},
           Case{"twenty-five", twentyFive, nullptr},
           Case{"the longest line", fullest, nullptr},
           Case{"one", "5", "Legalább 2 elem kell."},
           Case{"twenty-six", twentyFive + " 26", "Legfeljebb 25 elem lehet, ez 26 elem."},
           Case{"just past the top", "1 1000", "Nem -999..999 közötti: 1000"},
           Case{"just past the bottom", "-1000 1", "Nem -999..999 közötti: -1000"},
           Case{"a huge number", "1 99999999999999999999", "Nem -999..999 közötti: 99999999999999999999"},
           Case{"200 once wrapped through 64 bits", "1 -18446744073709551416",
                "Nem -999..999 közötti: -1844674407370955141"},
           Case{"the lowest 64-bit number", "1 -9223372036854775808", "Nem -999..999 közötti: -9223372036854775808"},
           Case{"leading zeros", "-" + std::string(40, '0') + "999 " + std::string(40, '0') + "5", nullptr},
           Case{"leading zeros, then too many digits", "1 " + std::string(40, '0') + "1000",
                "Nem -999..999 közötti: 00000000000000000000"},
           Case{"two signs", "5 +-3", "Nem egész szám: +-3"},
           Case{"a word", "5 három 2", "Nem egész szám: három"},
           Case{"a decimal comma", "5 3,5", "Nem egész szám: 3,5"},
           Case{"a lone sign", "5 - 3", "Nem egész szám: -"},
           Case{"an empty line", "", "Nincs megadva elem."},
           Case{"blanks only", "   ", "Nincs megadva elem."},
       }) {
    SCOPED_TRACE(c.name);
    std::string cp437;
    for (const char* from = c.typed.c_str(); *from;) {
      // the test's own UTF-8 "á" as code page 437's 160
      if (std::strncmp(from, "á", 2) == 0) {
        cp437 += '\xA0';
        from += 2;
      } else {
        cp437 += *from++;
      }
    }
    StepRun run(MethodId::SimpleExchange, "A" + cp437 + "\r");
    const Screen& screen = run.s.Shown();
    if (c.problem == nullptr) {
      std::vector<std::string> words;
      std::istringstream typed(c.typed);
      for (std::string word; typed >> word;) words.push_back(std::to_string(std::stoi(word)));
      EXPECT_EQ(CellsText(screen, 2, 60, 63 + static_cast<int>(std::to_string(words.size()).size())),
                "N = " + std::to_string(words.size()));
      if (words.size() < 25) {
        EXPECT_EQ(WordsOf(screen, ValueRow), words);
      }
      EXPECT_EQ(CellsText(screen, CountsRow, 3, 46), "Összehasonlítások száma: 0, cserék száma: 0.");
    } else {
      EXPECT_EQ(CellsText(screen, 20, 3, 68), "Elemek (2..25 egész szám -999..999 között, szóközzel elválasztva):");
      EXPECT_EQ(CellsText(screen, 21, 3, 78) + CellsText(screen, 22, 3, 78),
                c.typed + std::string(152 - Utf8Length(c.typed), ' '));
      EXPECT_EQ(CellsText(screen, 23, 3, 2 + Utf8Length(c.problem)), c.problem);
      EXPECT_EQ(CellsText(screen, 23, 3 + Utf8Length(c.problem), 78), std::string(76 - Utf8Length(c.problem), ' '));
      EXPECT_EQ(CellsText(screen, 2, 60, 65), "N = 25");
    }
  }

  // The two rows take 151 characters; the 152nd and later are not taken.
  std::string ones;
  for (int i = 0; i < 75; ++i) ones += "1 ";
  ones += "2345";
  StepRun full(MethodId::SimpleExchange, "A" + ones + "\r");
  EXPECT_EQ(CellsText(full.s.Shown(), 21, 3, 78) + CellsText(full.s.Shown(), 22, 3, 78), ones.substr(0, 151) + " ");
  EXPECT_EQ(full.s.Keys.Bells, 3) << "one for each character turned away";
  EXPECT_EQ(CellsText(full.s.Shown(), 23, 3, 39), "Legfeljebb 25 elem lehet, ez 76 elem.");

  // Esc, also after a line that was turned away: the view as it was.
  // (Shown is the one console's screen: kept as a copy.)
  const Screen before = StepRun(MethodId::SimpleExchange, Own("5 3 8 1 9 2") + "  ").s.Shown();
  for (const char* keys : {"A1 2\x1b", "A1\r\x1b", "A\x1b"}) {
    SCOPED_TRACE(keys);
    StepRun run(MethodId::SimpleExchange, Own("5 3 8 1 9 2") + "  " + keys);
    EXPECT_TRUE(run.s.Shown() == before) << ScreenText(run.s.Shown());
  }
}

// "K": the values 1..K in a random order; run to the end the counts are
// the method's own on them, which for these three methods the F1 texts
// give for any distinct values.
TEST(StepView, KShufflesTheValuesOneToK) {
  for (MethodId method : {MethodId::SimpleExchange, MethodId::MinimumSelection, MethodId::Bubble}) {
    SCOPED_TRACE(MethodOf(method).Token);
    StepRun shuffled(method, "K");
    std::vector<std::string> shown = WordsOf(shuffled.s.Shown(), ValueRow);
    ASSERT_EQ(shown.size(), 25u);
    std::vector<int> values;
    for (const std::string& word : shown) values.push_back(std::stoi(word));
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    for (int v = 1; v <= 25; ++v) EXPECT_EQ(sorted[v - 1], v);
    EXPECT_FALSE(std::is_sorted(values.begin(), values.end()));

    Scenario s;
    s.StartConsoleOnly();
    SetPattern(s.Bench, Values);
    s.Type("K").PressExtended(ScanCode::End);
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
    ElementArray counted;
    std::copy(values.begin(), values.end(), counted.All().begin());
    const std::string exchanges = std::to_string(CountedSort(method, counted, 25).Exchanges);
    if (method == MethodId::MinimumSelection) {
      EXPECT_EQ(exchanges, "24");
    }
    EXPECT_EQ(CellsText(s.Shown(), CountsRow, 3, 47 + static_cast<int>(exchanges.size())),
              "Összehasonlítások száma: 300, cserék száma: " + exchanges + ".");

    // With own elements first, K is their number.
    StepRun few(method, Own("30 20 10") + "K");
    const std::vector<std::string> three = WordsOf(few.s.Shown(), ValueRow);
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()), (std::set<std::string>{"1", "2", "3"}));
  }
}

// An array no fill has written holds only zeros, which would show 25 bars
// alike: the view shows the example instead, says so over its frame, and
// once the teacher has elements of their own, shows those under the plain
// heading.
TEST(StepView, BeforeAnyFillOpensOnTheExampleAndSaysSo) {
  Scenario s;
  s.StartConsoleOnly();
  s.Call([&] { ShowStepView(s.console(), s.Bench, MethodId::Bubble); });
  EXPECT_EQ(Describe(s.Shown()), "page Buborék (példa, a tömb még nincs föltöltve) at 20");
  EXPECT_EQ(WordsOf(s.Shown(), ValueRow), (std::vector<std::string>{"5", "3", "8", "1", "9", "2"}));
  EXPECT_EQ(CellsText(s.Shown(), 2, VariablesColumn, VariablesColumn + 4), "N = 6");

  for (const char* keys : {"A7 4 1\r", "K"}) {
    SCOPED_TRACE(keys);
    Scenario own;
    own.StartConsoleOnly();
    own.Type(keys);
    own.Call([&] { ShowStepView(own.console(), own.Bench, MethodId::Bubble); });
    EXPECT_EQ(Describe(own.Shown()), "page Buborék at 38");
  }
  Scenario filled;
  filled.StartConsoleOnly();
  SetPattern(filled.Bench, Values);
  filled.Call([&] { ShowStepView(filled.console(), filled.Bench, MethodId::Bubble); });
  EXPECT_EQ(Describe(filled.Shown()), "page Buborék at 38");
  EXPECT_EQ(WordsOf(filled.Shown(), ValueRow).size(), 25u);
}

// F1 shows the keys in a box until any key; an arrow closes it as one key,
// its scan code (Left's is "K") doing nothing in the view.
TEST(StepView, F1ShowsTheKeysUntilAnyKey) {
  // (Shown is the one console's screen: kept as a copy.)
  const Screen before = StepRun(MethodId::ImprovedBubble, "  ").s.Shown();
  Scenario s;
  s.StartConsoleOnly();
  SetPattern(s.Bench, Values);
  s.Type("  ").F1();
  s.Call([&] { ShowStepView(s.console(), s.Bench, MethodId::ImprovedBubble); });
  EXPECT_NE(RowText(s.Shown(), 8).find("Backspace, balra nyíl  egy lépés vissza"), std::string::npos) << ScreenText(s.Shown());
  for (const auto& close : {std::function<void(Scenario&)>([](Scenario& t) { t.Type("x"); }),
                            std::function<void(Scenario&)>([](Scenario& t) { t.PressExtended(ScanCode::Left); })}) {
    Scenario t;
    t.StartConsoleOnly();
    SetPattern(t.Bench, Values);
    t.Type("  ").F1();
    close(t);
    t.Call([&] { ShowStepView(t.console(), t.Bench, MethodId::ImprovedBubble); });
    EXPECT_TRUE(t.Shown() == before) << ScreenText(t.Shown());
  }
}

// Esc leaves at once, paused or running: a blank screen for the menu, and
// the arrays as they were.
TEST(StepView, EscLeavesInTheMiddleWithTheArraysAsTheyWere) {
  for (const char* keys : {"   \x1b", "\r\x1b"}) {
    SCOPED_TRACE(keys);
    StepRun run(MethodId::Bubble, keys);
    EXPECT_FALSE(run.s.ScriptRanOut);
    EXPECT_FALSE(run.s.Stop.has_value());
    EXPECT_EQ(Describe(run.s.Shown()), "blank");
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(run.s.Bench.Pattern[i], Values[i - 1]) << i;
    EXPECT_EQ(run.s.Bench.Working.All(), run.s.Bench.Pattern.All());
  }

  Scenario program;
  program.Type("Lb   \x1b");
  program.Run();
  EXPECT_EQ(Describe(program.Shown()), "menu Lépésenként");
}

TEST(StepView, CtrlCInTheMiddleIsTheBreakStop) {
  for (const char* keys : {"   \x03", "\r\x03", "A1 2\x03"}) {
    SCOPED_TRACE(keys);
    StepRun run(MethodId::Bubble, keys);
    ASSERT_TRUE(run.s.Stop.has_value());
    EXPECT_EQ(run.s.Stop->Status, 255);
    EXPECT_EQ(run.s.Stop->Message, "^C");
  }
}

}  // namespace
