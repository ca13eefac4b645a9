/*
 * Tests RunMenu by queueing keys on a Scenario, running a hand-built six-slot menu through s.Call,
 * and then checking which actions ran and what the screen showed. Each action is a Record
 * instantiation that appends its number and a copy of the console's screen to two globals, which
 * SetUp clears before every test. Other tests check MenuWidth against the real menu tables, and
 * the runtime error 201 stop for item counts of zero or more than the six slots.
 */
#include "menus/menu_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "menus/menu_tables.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

namespace {

// What the actions saw: their number, and the screen when they were called.
std::vector<int> Calls;
// Kept in step with Calls: entry k is the screen as it stood when action Calls[k] was called.
std::vector<Screen> ScreensAtCall;

// Each Number gives a distinct function, so every slot gets its own action while all of them share
// one body.
template <int Number>
void Record(Console& console, Workbench&) {
  Calls.push_back(Number);
  ScreensAtCall.push_back(console.Shown());
}

// Items 2 and 3 share the hot letter B; slot 5 is past ItemCount and
// longer than anything in use.
MenuRecord TestMenu(uint8_t item_count = 4) {
  // Each slot holds its text, the 1-based position of its hot letter ("aBc" with 2 marks B), its
  // action and a help number. The trailing 3 and 2 agree with the box at column 3, row 2 that the
  // help-box test expects.
  return MenuRecord{Cp437Text("Test"),
                    item_count,
                    {{
                        {Cp437Text("Alpha"), 1, Record<1>, 11},
                        {Cp437Text("Beta"), 1, Record<2>, 12},
                        {Cp437Text("aBc"), 2, Record<3>, 13},
                        {Cp437Text("Quit"), 1, Record<4>, 14},
                        {Cp437Text("A slot nobody may read"), 1, Record<5>, 15},
                        {Cp437Text("x"), 1, Record<6>, 16},
                    }},
                    3,
                    2};
}

class MenuEngine : public ::testing::Test {
 protected:
  // Calls and ScreensAtCall are globals that outlive each test, so they must be emptied here or
  // earlier tests' records would leak in.
  void SetUp() override {
    Calls.clear();
    ScreensAtCall.clear();
    s.StartConsoleOnly();
  }
  void RunTestMenu(uint8_t item_count = 4) {
    const MenuRecord menu = TestMenu(item_count);
    s.Call([&] { RunMenu(s.console(), menu, s.Bench); });
  }
  Scenario s;
};

TEST_F(MenuEngine, ReturnsOnlyAfterTheLastItemsActionHasRun) {
  // Trace: Enter runs item 1; the highlight goes back to item 1 after each action, so Down then
  // Enter runs item 2, and Down(3) reaches item 4. That item is the last, so RunMenu returns
  // before the script is used up.
  s.Enter().Down().Enter().Down(3).Enter();
  RunTestMenu();
  EXPECT_FALSE(s.ScriptRanOut);
  EXPECT_FALSE(s.Stop.has_value());
  EXPECT_EQ(Calls, (std::vector<int>{1, 2, 4}));
}

// Down(2) leaves the highlight on item 3, yet Esc still runs item 4.
TEST_F(MenuEngine, EscChoosesTheLastItemWhateverIsHighlighted) {
  s.Down(2).Esc();
  RunTestMenu();
  EXPECT_EQ(Calls, (std::vector<int>{4}));
}

// Both b and B pick item 2 rather than item 3, which also has B as its hot letter; q picks Quit,
// the last item, which ends the run.
TEST_F(MenuEngine, AHotLetterChoosesTheLowestItemWithItInEitherCaseWithoutMovingTheHighlight) {
  s.Type("b").Type("B").Type("q");
  RunTestMenu();
  EXPECT_EQ(Calls, (std::vector<int>{2, 2, 4}));
  // Row 3 is item 1, still highlighted; item 2 on row 4 shows only its hot letter bright.
  const Screen& seen = ScreensAtCall.at(0);
  EXPECT_TRUE(IsHighlighted(seen, 5, 3));
  EXPECT_TRUE(IsBright(seen, 4, 4));
  EXPECT_FALSE(IsBright(seen, 5, 4));
}

TEST_F(MenuEngine, AHotLetterInsideTheTextIsTheOneDrawnBright) {
  RunTestMenu();
  const Screen& screen = s.Shown();
  EXPECT_EQ(CellsText(screen, 5, 4, 6), "aBc");
  EXPECT_FALSE(IsBright(screen, 4, 5));
  EXPECT_TRUE(IsBright(screen, 5, 5));
  EXPECT_FALSE(IsBright(screen, 6, 5));
}

// Down then Enter runs item 2; the screen shown afterwards is checked here.
TEST_F(MenuEngine, AfterAnActionTheWholeMenuIsDrawnAgainWithItemOneHighlighted) {
  s.Down().Enter();
  RunTestMenu();
  EXPECT_EQ(Calls, (std::vector<int>{2}));
  const Screen& screen = s.Shown();
  EXPECT_EQ(CellsText(screen, 2, 3, 10), "▒▒Test▒▒");
  EXPECT_TRUE(IsHighlighted(screen, 5, 3));
  EXPECT_FALSE(IsBright(screen, 5, 4));
  EXPECT_FALSE(IsReversed(screen, 5, 4));
}

TEST_F(MenuEngine, SlotsBeyondTheItemCountAreNeitherDrawnNorMeasuredNorChosen) {
  // x is only the hot letter of slot 6, which lies beyond ItemCount 4, so no action runs.
  s.Type("x");
  RunTestMenu();
  EXPECT_TRUE(Calls.empty());
  // Width 5 ("Alpha"), inner width 6: the frame is 8 columns wide.
  EXPECT_EQ(CellsText(s.Shown(), 7, 3, 11), "▒▒▒▒▒▒▒▒ ");
  // With four items, "Alpha" (5) is longer than the title "Test" (4); with five, slot 5's 22
  // characters count.
  EXPECT_EQ(MenuWidth(TestMenu()), 5);
  EXPECT_EQ(MenuWidth(TestMenu(5)), 22);
}

TEST(MenuWidth, IsTheLongestOfTitleAndItemsInUse) {
  EXPECT_EQ(MenuWidth(MainMenu), 17);
  EXPECT_EQ(MenuWidth(SortMenu), 20);
  EXPECT_EQ(MenuWidth(FillMenu), 16);
  MenuRecord long_title = TestMenu();
  long_title.Title = Cp437Text("A title longer than items");
  EXPECT_EQ(MenuWidth(long_title), 25);
}

// With no items, Esc has no last item to choose.
TEST_F(MenuEngine, ARecordWithoutItemsStopsWithRuntimeError201OnEsc) {
  s.Esc();
  RunTestMenu(0);
  ASSERT_TRUE(s.Stop.has_value());
  EXPECT_EQ(s.Stop->Status, 201);
  EXPECT_TRUE(Calls.empty());
}

// Seven items exceed the six slots, so the menu stops without reading any key.
TEST_F(MenuEngine, ARecordWithMoreItemsThanSlotsStopsWithRuntimeError201) {
  RunTestMenu(7);
  ASSERT_TRUE(s.Stop.has_value());
  EXPECT_EQ(s.Stop->Status, 201);
}

// With the highlight on item 4, F1 opens the help box and Enter is used up there without running
// Quit; a then runs item 1. The window active at that call must be the menu's own.
TEST_F(MenuEngine, TheHelpBoxPutsTheMenusWindowBack) {
  s.Down(3).F1().Enter().Type("a");
  RunTestMenu();
  EXPECT_EQ(Calls, (std::vector<int>{1}));
  // Box at column 3, row 2; inner width 6; four items.
  EXPECT_EQ(ScreensAtCall.at(0).Active, (Window{3, 2, 11, 8}));
}

}  // namespace
