#include "pages/race_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/method_table.h"
#include "pages/race_picture.h"
#include "pages/step_view.h"
#include "runtime/output_text.h"
#include "support/device_keys.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/widest_lesson.h"

namespace {

// The step view on own elements, then the keys, every screen kept: the
// one before each key after the elements, and the last.
struct ChoiceRun {
  ChoiceRun(const std::string& typed, const std::vector<Key>& keys) {
    s.StartConsoleOnly();
    s.Type("A" + typed + "\r");
    for (const Key& key : keys) {
      s.Keys.PauseTyping();
      s.Press(key);
    }
    s.Keys.OnShow = [this](const Screen& screen) { Screens.push_back(screen); };
    s.Call([&] { ShowStepView(s.console(), s.Bench, MethodId::Bubble); });
  }
  Scenario s;
  std::vector<Screen> Screens;
};

std::vector<Key> KeysOf(const std::string& typed) {
  std::vector<Key> keys;
  for (const char c : typed) keys.push_back(Key::Char(static_cast<uint8_t>(c)));
  return keys;
}

// The box's row of each method, in the table's order, and its mark.
constexpr int FirstMethodRow = 8, MarkColumn = 20, NameColumn = 24;
constexpr int ProblemRow = FirstMethodRow + MethodCount + 2;

std::string MarksOf(const Screen& screen) {
  std::string marks;
  for (int row = 0; row < MethodCount; ++row) marks += CellsText(screen, FirstMethodRow + row, MarkColumn + 1, MarkColumn + 1);
  return marks;
}

// The methods racing, by the names at the panels' left, top to bottom.
std::vector<std::string> LaneNames(const Screen& screen) {
  std::vector<std::string> names;
  for (int row = 2; row <= 21; ++row)
    for (MethodId method : AllMethods) {
      const std::string name = OutputText(MethodName(method), true);
      if (CellsText(screen, row, 7, 6 + Utf8Length(name)) == name && CellsText(screen, row, 7 + Utf8Length(name), 7 + Utf8Length(name)) == " ")
        names.push_back(name);
    }
  return names;
}

// The box lists every method, the school's six marked, each with its hot
// letter bright; hot letters unmark and mark; Enter starts the race of those marked, and the next "V" offers
// them again.
TEST(RaceChoice, OffersTheSchoolsSixAndKeepsTheChoiceForTheNextRace) {
  std::vector<Key> keys = KeysOf("V");
  for (const Key& key : KeysOf("emjlg\r")) keys.push_back(key);
  keys.insert(keys.end(), {Esc, Key::Char('V'), Esc});
  ChoiceRun run("5 3 8 1 9 2", keys);
  const auto at = [&](size_t key) -> const Screen& { return run.Screens.at(key); };
  const Screen& offered = at(1);
  for (int row = 0; row < MethodCount; ++row)
    EXPECT_EQ(CellsText(offered, FirstMethodRow + row, NameColumn, NameColumn + Utf8Length(OutputText(Methods[row].MenuText.View(), true)) - 1),
              OutputText(Methods[row].MenuText.View(), true));
  EXPECT_EQ(MarksOf(offered), "xxxxxx  ");
  // Each name's hot letter bright, as in the step menu, and only that.
  for (int row = 0; row < MethodCount; ++row) {
    const int hot = NameColumn + Methods[row].HotPos - 1;
    EXPECT_NE(offered.At(hot, FirstMethodRow + row).Attr & 0x08, 0) << row;
    EXPECT_EQ(offered.At(hot + 1, FirstMethodRow + row).Attr & 0x08, 0) << row;
  }
  EXPECT_EQ(MarksOf(at(6)), "  x x x ");
  const Screen& race = at(7);
  EXPECT_EQ(LaneNames(race), (std::vector<std::string>{"Buborék", "Beillesztéses", "Gyorsrendezés"}));
  EXPECT_EQ(MarksOf(at(9)), "  x x x ") << "the next race offers the same";
}

// A seventh is refused, and so is a race of one; the bar moves with the
// arrows, round from the top to the bottom, and Space marks what it is on;
// Esc goes back without a race.
TEST(RaceChoice, RefusesASeventhAndARaceOfOneAndSpaceMarksUnderTheBar) {
  std::vector<Key> keys = KeysOf("Vgemjil\r");
  keys.insert(keys.end(), {Down, Down, Down, Space, Up, Space, Esc});
  ChoiceRun run("5 3 8 1 9 2", keys);
  const auto at = [&](size_t key) -> const Screen& { return run.Screens.at(key); };
  EXPECT_EQ(MarksOf(at(2)), "xxxxxx  ");
  EXPECT_EQ(CellsText(at(2), ProblemRow, 20, 49), "Legfeljebb 6 fér el egyszerre.");
  EXPECT_EQ(MarksOf(at(8)), "  x     ");
  EXPECT_EQ(CellsText(at(8), ProblemRow, 20, 52), "Legalább kettő kell a versenyhez.");
  EXPECT_EQ(MarksOf(at(12)), "x x     ") << "Down from the last is the first";
  EXPECT_EQ(MarksOf(at(14)), "x x    x") << "Up from the first is the last";
  EXPECT_TRUE(run.Screens.back() == run.Screens.front()) << "Esc: the step view as it was";
}

// Quick sort against bubble and insertion on 25 distinct values of four
// characters and three: each panel reads its values, odd positions above
// even ones, and at the end the places stand at the names.
TEST(RaceChoice, QuickSortAgainstBubbleAndInsertionFitsWithPlacesAndCounts) {
  std::string typed;
  std::vector<std::string> odd, even;
  for (int position = 1; position <= 25; ++position) {
    const int value = (position % 2 == 1 ? -1 : 1) * (900 + position * 37 % 100);
    typed += (position == 1 ? "" : " ") + std::to_string(value);
    (position % 2 == 1 ? odd : even).push_back(std::to_string(value));
  }
  std::vector<Key> keys = KeysOf("Vemjlg\r");
  keys.push_back(End);
  ChoiceRun run(typed, keys);
  const Screen& start = run.Screens.at(keys.size() - 1);
  ASSERT_EQ(LaneNames(start), (std::vector<std::string>{"Buborék", "Beillesztéses", "Gyorsrendezés"}));
  for (int row = 2; row <= 21; ++row) {
    if (CellsText(start, row, 3, 6) != "    " || WordsOf(start, row) != odd) continue;
    EXPECT_EQ(WordsOf(start, row + 1), even) << "row " << row;
  }
  const Screen& end = run.Screens.back();
  const auto placeOf = [&](const std::string& name) {
    for (int row = 2; row <= 21; ++row)
      if (CellsText(end, row, 7, 6 + Utf8Length(name)) == name) return CellsText(end, row, 3, 4);
    return std::string("none");
  };
  EXPECT_EQ(placeOf("Gyorsrendezés"), "1.");
  EXPECT_EQ(placeOf("Beillesztéses"), "2.");
  EXPECT_EQ(placeOf("Buborék"), "3.");
  EXPECT_TRUE(RowText(end, 22).starts_with("▒ Helyezések: 1. Gyorsrendezés; 2. Beillesztéses; 3. Buborék.")) << RowText(end, 22);
}

}  // namespace
