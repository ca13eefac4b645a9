#include "support/method_print.h"
#include "pages/race_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/method_table.h"
#include "model/race.h"
#include "pages/bar_strip.h"
#include "pages/race_picture.h"
#include "pages/step_navigation.h"
#include "pages/step_view.h"
#include "runtime/output_text.h"
#include "support/classic_methods.h"
#include "support/device_keys.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/widest_lesson.h"
#include "text_screen/key_codes.h"

namespace {

// The step view of a method with own elements typed, then the keys: "V"
// and Enter open the race of the methods offered, "P" and a letter the pair.
struct RaceRun {
  RaceRun(MethodId method, const std::string& typed, const std::vector<Key>& keys, bool everyScreen = false) {
    s.StartConsoleOnly();
    s.Type("A" + typed + "\r");
    for (const Key& key : keys) {
      if (everyScreen) s.Keys.PauseTyping();
      s.Press(key);
    }
    if (everyScreen) s.Keys.OnShow = [this](const Screen& screen) { Screens.push_back(screen); };
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
  }
  Scenario s;
  std::vector<Screen> Screens;  // before each key read after the typed elements, and at the end
};

std::vector<Key> KeysOf(const std::string& typed) {
  std::vector<Key> keys;
  for (const char c : typed) keys.push_back({static_cast<uint8_t>(c), 0});
  return keys;
}


// The race of the classic methods alone, drawn at a race step: the facts
// below are worked out by hand for them, and five lanes have four rows each.
struct ClassicRace {
  explicit ClassicRace(const std::vector<int>& lesson, std::optional<int> place = std::nullopt) {
    s.StartConsoleOnly();
    StepValues values{};
    std::copy(lesson.begin(), lesson.end(), values.begin());
    race = StartRace(ClassicMethods, values, static_cast<int>(lesson.size()));
    DrawRace(s.console(), race, place.value_or(RaceEnd(race)), StartDelay);
  }
  const Screen& Shown() { return s.console().Shown(); }
  Scenario s;
  Race race;
};

// The counts stand two columns after the longest name, which starts at 7.
constexpr int CountsColumn = 9 + LongestMethodName();

constexpr int PanelRow[] = {2, 6, 10, 14, 18};  // each classic method's first row, in their order

// The first row of a method's panel: the row with its name.
int LaneRow(const Screen& screen, MethodId method) {
  const std::string name = OutputText(MethodName(method), true) + " ";
  for (int row = 2; row <= 21; ++row)
    if (CellsText(screen, row, 7, 6 + Utf8Length(name)) == name) return row;
  return 0;
}

// The textbook's example, in the race from bubble's step view: every method
// at the start, after ten race steps (every method's pair lit: exchanged
// in red, minimum selection's compared pair in yellow; each one's part in
// order in green shade) and at the end, with the places and the ranking.
TEST(RaceView, ShowsTheTextbookExampleAtTheStartAfterTenStepsAndAtTheEnd) {
  for (const auto& [keys, fixture] :
       {std::pair{"V\r", "race_start"}, std::pair{"V\r          ", "race_ten_steps"}, std::pair{"V\r\r", "race_end"}}) {
    SCOPED_TRACE(fixture);
    RaceRun run(MethodId::Bubble, "5 3 8 1 9 2", KeysOf(keys));
    EXPECT_TRUE(run.s.ScriptRanOut);
    EXPECT_TRUE(MatchesFixture(run.s.Shown(), fixture));
    EXPECT_TRUE(BottomRowBlank(run.s.Shown()));
  }
}

// The places as a teacher reads them at the end: by each method's
// comparisons, the methods that finish together sharing a place, and the
// next place counting them all; the ranking names them in that order.
TEST(RaceView, RanksTheMethodsByTheirComparisonsWithTies) {
  struct Case {
    std::vector<int> lesson;
    std::vector<std::string> places, comparisons;
    const char* ranking;
  };
  for (const Case& c : {Case{{5, 3, 8, 1, 9, 2}, {"2.", "2.", "2.", "2.", "1."}, {"15", "15", "15", "15", "11"},
                             "Helyezések: 1. Beillesztéses; 2. Egyszerű cserés, Minimumkiválasztásos, Buborék, "
                             "Javított buborék."},
                        Case{{2, 1, 3, 4, 5, 6}, {"3.", "3.", "3.", "1.", "1."}, {"15", "15", "15", "5", "5"},
                             "Helyezések: 1. Javított buborék, Beillesztéses; 3. Egyszerű cserés, "
                             "Minimumkiválasztásos, Buborék."}}) {
    SCOPED_TRACE(::testing::PrintToString(c.lesson));
    ClassicRace run(c.lesson);
    const Screen& screen = run.Shown();
    for (size_t lane = 0; lane < ClassicMethods.size(); ++lane) {
      const std::string name(MethodName(ClassicMethods[lane]));
      SCOPED_TRACE(name);
      const int row = PanelRow[lane];
      EXPECT_EQ(CellsText(screen, row, 3, 4), c.places[lane]);
      const std::string counts = "Összehasonlítás: " + c.comparisons[lane] + " ";
      EXPECT_EQ(CellsText(screen, row, CountsColumn, CountsColumn - 1 + Utf8Length(counts)), counts)
          << RowText(screen, row);
    }
    const auto trimmed = [&](int row) {
      std::string text = CellsText(screen, row, 3, 78);
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(trimmed(22) + " " + trimmed(23), c.ranking) << "the ranking on two rows, broken between names";
  }
  // Insertion gets its place at the step of its last comparison, the 11th,
  // and while it alone has finished it alone shows one.
  for (const int place : {10, 11, 12}) {
    SCOPED_TRACE(::testing::Message() << "step " << place);
    ClassicRace run({5, 3, 8, 1, 9, 2}, place);
    for (size_t lane = 0; lane < ClassicMethods.size(); ++lane)
      EXPECT_EQ(CellsText(run.Shown(), PanelRow[lane], 3, 4), lane == 4 && place >= 11 ? "1." : "  ")
          << MethodName(ClassicMethods[lane]);
    const std::string clock = "Lépés: " + std::to_string(place) + " / 15";
    EXPECT_EQ(CellsText(run.Shown(), 22, 3, 2 + Utf8Length(clock)), clock);
  }
}

// Minimum selection's fifth race step on the textbook's example is its last
// comparison of the first pass, A[4] with A[6], and the exchange of A[1]
// with the minimum A[4]: the compared position in yellow, the exchanged
// pair in red, as the step view shows each.
TEST(RaceView, AnExchangeOfItsOwnShowsBesideTheComparisonItRidesWith) {
  RaceRun run(MethodId::MinimumSelection, "5 3 8 1 9 2", KeysOf("V\r     "));
  const Screen& screen = run.s.Shown();
  const int top = LaneRow(screen, MethodId::MinimumSelection);
  ASSERT_GT(top, 0);
  // Six values take one row, the panel's last, just above bubble's panel.
  const int values = LaneRow(screen, MethodId::Bubble) - 1;
  const std::vector<uint8_t> expected = {ExchangedLabel, 0x07, 0x07, ExchangedLabel, 0x07, ComparedLabel};
  for (int position = 1; position <= 6; ++position)
    EXPECT_EQ(screen.At(BarColumns(position, 6).First + 5, values).Attr, expected[position - 1]) << position;
  EXPECT_EQ(WordsOf(screen, values), (std::vector<std::string>{"1", "3", "8", "5", "9", "2"}));
}

// 25 values of -999..999 are all readable in every panel: odd positions
// on one row, even ones on the next, as the panel's last two rows.
TEST(RaceView, EveryValueIsReadableAtTwentyFiveElements) {
  const WidestLesson widest = MakeWidestLesson();
  RaceRun run(MethodId::SimpleExchange, widest.Typed, KeysOf("V\r"));
  const Screen& screen = run.s.Shown();
  const std::vector<MethodId>& racers = run.s.Bench.Racers;
  ASSERT_EQ(racers.size(), static_cast<size_t>(MostRaceLanes));
  // The panels are of one height, the distance between the first two names.
  const int height = LaneRow(screen, racers[1]) - LaneRow(screen, racers[0]);
  ASSERT_GE(height, 3) << "a name row and two of values";
  for (MethodId method : racers) {
    SCOPED_TRACE(OutputText(MethodName(method), true));
    const int top = LaneRow(screen, method);
    ASSERT_GT(top, 0);
    EXPECT_EQ(WordsOf(screen, top + height - 2), widest.Odd) << "panel at row " << top;
    EXPECT_EQ(WordsOf(screen, top + height - 1), widest.Even) << "panel at row " << top;
  }
}

// Forward to the end, back to the start and forward again: each race step
// shows the same screen every time; Home and End go to the start and the
// end; F1 shows the race's keys and Esc goes back to the step view as it
// was when the race was opened.
TEST(RaceView, GoingBackAndForwardShowsTheSameScreensAndEscGoesBack) {
  const int end = 16;  // the four slowest make 15 comparisons
  std::vector<Key> keys = {Space, Space, {'V', 0}, Enter};
  for (const Key& key : {Space, Backspace, Right, Left})
    for (int k = 0; k < end + 1; ++k) keys.push_back(key);
  keys.insert(keys.end(), {End, Home, F1, Space, Esc});
  RaceRun run(MethodId::ImprovedBubble, "5 3 8 1 9 2", keys, true);
  // Before the keys: the view, one screen a key.
  ASSERT_EQ(run.Screens.size(), keys.size() + 1);
  const size_t race = 4;
  const auto at = [&](size_t key) -> const Screen& { return run.Screens[race + key]; };
  const int pass = end + 1;
  for (int place = 1; place <= end; ++place) EXPECT_FALSE(at(place) == at(place - 1)) << "place " << place;
  for (int place = 0; place <= end; ++place) {
    EXPECT_TRUE(at(pass + end - place) == at(place)) << "back to place " << place;
    EXPECT_TRUE(at(2 * pass + place) == at(place)) << "forward again to place " << place;
    EXPECT_TRUE(at(3 * pass + end - place) == at(place)) << "back again to place " << place;
  }
  EXPECT_TRUE(at(4 * pass + 1) == at(end)) << "End";
  EXPECT_TRUE(at(4 * pass + 2) == at(0)) << "Home";
  const Screen& box = at(4 * pass + 3);
  EXPECT_EQ(CellsText(box, 6, 11, 34), "Billentyűk a versenyben:");
  EXPECT_EQ(CellsText(box, 14, 11, 62), "Esc                    vissza a lépésenkénti nézetbe");
  EXPECT_TRUE(at(4 * pass + 4) == at(0)) << "any key closes the box";
  EXPECT_TRUE(run.Screens.back() == run.Screens[2]) << "Esc: the step view after two steps";
}

// More lanes than five share the rows above the clock, three rows each
// for six: every name, count and value row inside its own panel.
TEST(RaceView, SixLanesShareTheRowsAboveTheClock) {
  Scenario s;
  s.StartConsoleOnly();
  const std::vector<int> lesson = {5, 3, 8, 1, 9, 2};
  StepValues values{};
  std::copy(lesson.begin(), lesson.end(), values.begin());
  const std::array six = {MethodId::SimpleExchange, MethodId::MinimumSelection, MethodId::Bubble,
                          MethodId::ImprovedBubble, MethodId::Insertion, MethodId::Insertion};
  DrawRace(s.console(), StartRace(six, values, 6), 0, StartDelay);
  const Screen& screen = s.console().Shown();
  for (int lane = 0; lane < 6; ++lane) {
    const int top = 2 + 3 * lane;
    const std::string name = OutputText(MethodName(six[lane]), true);
    SCOPED_TRACE(name);
    EXPECT_EQ(CellsText(screen, top, 7, 6 + Utf8Length(name)), name);
    EXPECT_EQ(CellsText(screen, top, CountsColumn, CountsColumn + 17), "Összehasonlítás: 0");
    EXPECT_EQ(WordsOf(screen, top + 2), (std::vector<std::string>{"5", "3", "8", "1", "9", "2"}));
  }
  EXPECT_EQ(CellsText(screen, 22, 3, 15), "Lépés: 0 / 15");
}

}  // namespace
