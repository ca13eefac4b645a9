#include "workbench/step_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "console/key_codes.h"
#include "core/shared_state.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "workbench/sort_methods.h"

namespace {

// 0..30: a value v stands v + 2 half rows tall, so heights read off directly.
const std::vector<int> Values = {17, 12, 30, 5, 0, 22, 8, 14, 3, 27, 11, 19, 6,
                                 25, 1, 9, 16, 28, 4, 21, 13, 2, 24, 10, 7};

constexpr uint8_t FullBlock = 219;
constexpr uint8_t LowerHalfBlock = 220;

void SetPattern(const std::vector<int>& values) {
  for (int i = 1; i <= MaxArraySize; ++i) Pattern[i] = static_cast<int16_t>(i <= 25 ? values[i - 1] : 1000 + i);
  CopyPatternToWorking();
}

// The view of a method on the values, with the keys typed.
struct StepRun {
  StepRun(void (*entry)(), const std::string& keys, const std::vector<int>& values = Values,
          std::function<void(const Screen&)> on_show = nullptr) {
    s.StartConsoleOnly();
    SetPattern(values);
    s.Type(keys);
    s.Keys.OnShow = std::move(on_show);
    s.Call(entry);
  }
  Scenario s;
};

// Half rows of bar 1..25 as drawn, counted from the base line up.
int ShownHalves(const Screen& screen, int position) {
  const int column = 3 + 3 * (position - 1);
  int halves = 0;
  for (int row = 18; row >= 3; --row) {
    const uint8_t c = screen.At(column, row).Char;
    EXPECT_EQ(screen.At(column + 1, row).Char, c) << "both columns of bar " << position;
    halves += c == FullBlock ? 2 : c == LowerHalfBlock ? 1 : 0;
  }
  return halves;
}

std::string Row(const Screen& screen, int row) { return RowText(screen, row); }

std::string CountsRow(const SortCounts& counts) {
  return "Összehasonlítások száma: " + std::to_string(counts.Comparisons) + ", cserék száma: " +
         std::to_string(counts.Exchanges) + ".";
}

struct Method {
  const char* name;
  int number;
  void (*entry)();
};

const Method Methods[] = {{"simple exchange", 1, StepEntry<1>},
                          {"minimum selection", 2, StepEntry<2>},
                          {"bubble", 3, StepEntry<3>},
                          {"improved bubble", 4, StepEntry<4>},
                          {"insertion", 5, StepEntry<5>}};

// Bubble on the known values: before any step, after three (the second an
// exchange: its pair bright, the first step's pair dim again), at the end.
TEST(StepView, ShowsTheBarsBeforeAfterAnExchangeAndAtTheEnd) {
  for (const auto& [keys, fixture] : {std::pair{"", "step_view_start"}, std::pair{"   ", "step_view_exchange"},
                                      std::pair{"\r", "step_view_end"}}) {
    SCOPED_TRACE(fixture);
    StepRun run(StepEntry<3>, keys);
    EXPECT_TRUE(run.s.ScriptRanOut);
    EXPECT_TRUE(MatchesFixture(run.s.Shown(), fixture));
  }
}

// Enter runs every method to its end, one step per delay on the fake clock;
// the counts are what the method counts on these values, as on the sort page.
TEST(StepView, EnterRunsEachMethodToTheEndWithOneStepPerDelay) {
  for (const Method& method : Methods) {
    SCOPED_TRACE(method.name);
    StepRun run(method.entry, "\r");
    ElementArray counted;
    std::copy(Values.begin(), Values.end(), counted.All().begin());
    const SortCounts counts = CountedSort(method.number, counted, 25);
    const Screen& screen = run.s.Shown();
    EXPECT_EQ(CellsText(screen, 21, 3, 78).substr(0, CountsRow(counts).size()), CountsRow(counts));
    EXPECT_EQ(CellsText(screen, 22, 3, 7), "Kész.");
    std::vector<int> sorted = Values;
    std::sort(sorted.begin(), sorted.end());
    for (int position = 1; position <= 25; ++position)
      EXPECT_EQ(ShownHalves(screen, position), sorted[position - 1] + 2) << "bar " << position;
    // The first step comes with the Enter; every later one and the end
    // wait out the delay.
    const long steps = counts.Comparisons + (ExchangesComparedPairs(method.number) ? 0 : counts.Exchanges);
    EXPECT_EQ(run.s.Keys.KeyWaitMilliseconds, static_cast<uint64_t>(steps * StartDelay));
    EXPECT_NE(run.s.Device.SpinnerTrail.find("|/-\\"), std::string::npos) << "the spinner turns at the end";
    EXPECT_EQ(Working.All(), Pattern.All());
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
    StepRun run(StepEntry<3>, c.keys, Values, [&](const Screen& screen) {
      if (Row(screen, 23).find("Esc") != std::string::npos) keys_row = Row(screen, 23);
    });
    EXPECT_NE(keys_row.find("+/-: " + std::to_string(c.delay) + " ms  Esc: vissza"), std::string::npos)
        << keys_row;
    // Bubble's 300 steps: the first with the Enter, then 299 and the end.
    EXPECT_EQ(run.s.Keys.KeyWaitMilliseconds, 300u * c.delay);
  }
}

// Any key but the view's own pauses a run; Space makes one step, also
// while running. An extended key is one key: its second code does nothing
// (Alt+X's is 45, the code of "-").
TEST(StepView, OtherKeysPauseARunAndSpaceMakesOneStep) {
  struct Case {
    const char* name;
    std::vector<DeviceKey> keys;
    const char* counts;
  };
  const DeviceKey enter{KeyCode::Enter, 0};
  for (const Case& c : {Case{"letter", {enter, {'x', 0}}, "1, cserék száma: 1."},
                        Case{"Down", {enter, {KeyCode::Extended, ScanCode::Down}}, "1, cserék száma: 1."},
                        Case{"Alt+X", {enter, {KeyCode::Extended, 45}}, "1, cserék száma: 1."},
                        Case{"Space", {enter, {' ', 0}}, "2, cserék száma: 1."},
                        Case{"Space paused", {{' ', 0}, {'x', 0}, {' ', 0}}, "2, cserék száma: 1."}}) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.StartConsoleOnly();
    SetPattern(Values);
    for (const DeviceKey& key : c.keys) {
      if (key.Code == KeyCode::Extended)
        s.PressExtended(key.Scan);
      else
        s.Press(key.Code);
    }
    s.Call(StepEntry<3>);
    EXPECT_TRUE(s.ScriptRanOut) << "paused, waiting for a key";
    EXPECT_EQ(CellsText(s.Shown(), 21, 3, 78).substr(0, std::string("Összehasonlítások száma: ").size() + std::strlen(c.counts)),
              std::string("Összehasonlítások száma: ") + c.counts);
    EXPECT_NE(Row(s.Shown(), 23).find("+/-: 200 ms"), std::string::npos) << Row(s.Shown(), 23);
    EXPECT_EQ(s.Keys.KeyWaitMilliseconds, 0u) << "no step waited out its delay";
  }
}

// Esc leaves at once, paused or running: no end, no spinner, a blank
// screen for the menu, and the arrays as they were.
TEST(StepView, EscLeavesInTheMiddleWithTheArraysAsTheyWere) {
  for (const char* keys : {"   \x1b", "\r\x1b"}) {
    SCOPED_TRACE(keys);
    StepRun run(StepEntry<3>, keys);
    EXPECT_FALSE(run.s.ScriptRanOut);
    EXPECT_FALSE(run.s.Stop.has_value());
    EXPECT_EQ(Describe(run.s.Shown()), "blank");
    EXPECT_EQ(run.s.Device.SpinnerTrail, "");
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(Pattern[i], Values[i - 1]) << i;
    EXPECT_EQ(Working.All(), Pattern.All());
  }

  Scenario program;
  program.Type("Lb   \x1b");
  program.Run();
  EXPECT_EQ(Describe(program.Shown()), "menu Lépésenként");
}

TEST(StepView, CtrlCInTheMiddleIsTheBreakStop) {
  for (const char* keys : {"   \x03", "\r\x03"}) {
    SCOPED_TRACE(keys);
    StepRun run(StepEntry<3>, keys);
    ASSERT_TRUE(run.s.Stop.has_value());
    EXPECT_EQ(run.s.Stop->Status, 255);
    EXPECT_EQ(run.s.Stop->Message, "^C");
  }
}

// The status row after the given number of Space presses, one row per kind
// of step the watch makes; the whole row is compared, so a text shorter
// than the one before must leave nothing of it behind.
TEST(StepView, TheLastStepRowSaysWhatEachKindOfStepDid) {
  struct Case {
    const char* name;
    void (*entry)();
    std::vector<int> values;  // the first ones; the rest are 20
    int steps;
    const char* row;
  };
  const Case cases[] = {
      {"not greater, the values equal", StepEntry<3>, {5, 5}, 1, "A[1] = 5 ≤ A[2] = 5"},
      {"not greater, the first smaller", StepEntry<3>, {-3, 5}, 1, "A[1] = -3 ≤ A[2] = 5"},
      {"greater, with an exchange", StepEntry<3>, {7, 3}, 1, "A[1] = 7 > A[2] = 3: csere"},
      {"greater, no exchange", StepEntry<2>, {9, 2}, 1, "A[1] = 9 > A[2] = 2"},
      // Minimum selection ends its first pass, 24 comparisons, with an
      // exchange of its own.
      {"minimum selection's exchange", StepEntry<2>, {12, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                                      20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, -1998},
       25, "A[1] = 12 és A[25] = -1998: csere"},
      {"minimum selection's exchange with itself", StepEntry<2>, {0}, 25, "A[1] = 0 önmagával: csere"},
      {"a short text after a long one", StepEntry<2>, {12, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                                       20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, -1998},
       26, "A[2] = 20 ≤ A[3] = 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> values = c.values;
    values.resize(25, 20);
    StepRun run(c.entry, std::string(static_cast<size_t>(c.steps), ' '), values);
    ASSERT_TRUE(run.s.ScriptRanOut) << "paused after the last step";
    std::string row = c.row;
    row += std::string(static_cast<size_t>(76 - Utf8Length(row)), ' ');
    EXPECT_EQ(CellsText(run.s.Shown(), 22, 3, 78), row);
  }
}

// A bar's height is its value's place between the smallest and the largest
// in 30 half rows above the lowest bar's two, rounded to the nearest half
// row: a place of exactly a half rounds up, as does one just above it.
TEST(StepView, BarHeightsRoundAHalfRowUp) {
  struct Case {
    int smallest;
    int value;
    int largest;
    int halves;
  };
  const Case cases[] = {
      {0, 1, 60, 3},          // 0.5 half rows above the lowest
      {0, 1, 59, 3},          // 0.508
      {0, 1, 61, 2},          // 0.492
      {0, 1, 20, 4},          // 1.5
      {0, 59, 60, 32},        // 29.5: as tall as the largest
      {0, 58, 60, 31},        // 29.0
      {-1998, -1915, 2982, 3},  // 0.5, over the widest span a fill can make
      {-1998, -1914, 2997, 3},  // 0.504
      {-1998, -1915, 2997, 2},  // 0.498
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " in " << c.smallest << ".." << c.largest);
    std::vector<int> values(25, c.smallest);
    values[1] = c.value;
    values[2] = c.largest;
    StepRun run(StepEntry<3>, "", values);
    EXPECT_EQ(ShownHalves(run.s.Shown(), 2), c.halves);
    EXPECT_EQ(ShownHalves(run.s.Shown(), 1), 2);
    EXPECT_EQ(ShownHalves(run.s.Shown(), 3), 32);
  }
}

// Before any fill the elements are zeros: all bars stand full height.
TEST(StepView, EqualValuesStandEquallyTall) {
  StepRun run(StepEntry<5>, "\r", std::vector<int>(25, 0));
  for (int position = 1; position <= 25; ++position) EXPECT_EQ(ShownHalves(run.s.Shown(), position), 32);
  EXPECT_EQ(CellsText(run.s.Shown(), 21, 3, 47), "Összehasonlítások száma: 24, cserék száma: 0.");
}

}  // namespace
