// Every page leaves row 25 blank, so that a terminal of 24 rows, the most
// common size, shows each of them whole.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/method_table.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

namespace {

struct Walk {
  const char* Name;
  std::function<void(Scenario&)> Keys;
  // Each to be seen on the way, as Describe names it (or the start of that).
  std::vector<std::string> Pages;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.Name; }

// F1 on every item of the open menu, each help box closed by a key that
// chooses nothing.
void EveryHelpBox(Scenario& s, int items = 6) {
  for (int item = 1; item <= items; ++item) s.F1().Press(' ').Down();
}

// The step menu's help boxes: a method each, then "Vége".
std::vector<std::string> StepMenuHelpSeen() {
  std::vector<std::string> seen = {"menu Lépésenként"};
  for (MethodId method : AllMethods) seen.push_back("help " + std::to_string(MethodOf(method).HelpNumber));
  seen.push_back("help 99");
  return seen;
}

// The five fill pages, the five sort pages and the comparison page, each
// left at once, at the size given.
std::function<void(Scenario&)> PagesAtSize(int size) {
  return [size](Scenario& s) {
    s.Type("P" + std::to_string(size) + "\r");
    s.Type("FN\rc\ra\rl\rM\r").Esc();
    s.Type("RE\rm\rb\rJ\ri\r").Esc();
    s.Type("E\r");
  };
}

std::vector<std::string> PagesAtSizeSeen(int size) {
  return {"page Föltöltés növekedve at 32",
          "page Föltöltés csökkenve at 32",
          "page Föltöltés azonosakkal at 31",
          "page Föltöltés véletlenekkel at 30",
          "page Föltöltés majdnem rendezve at 29",
          "page Egyszerű cserés at 34",
          "page Minimumkiválasztásos at 32",
          "page Buborék at 38",
          "page Javított buborék at 34",
          "page Beillesztéses at 35",
          "page Egybevetés: " + std::to_string(size) + " elem"};
}

class EveryPage : public ::testing::TestWithParam<Walk> {};

TEST_P(EveryPage, LeavesRow25Blank) {
  const Walk& walk = GetParam();
  Scenario s;
  walk.Keys(s);
  std::set<std::string> seen;
  int bottom_rows_shown = 0;
  int cursors_on_row_25 = 0;
  // Every screen shown and every screen a key finds, shown or not.
  const auto check = [&](const Screen& screen) {
    seen.insert(Describe(screen));
    const ::testing::AssertionResult blank = BottomRowBlank(screen);
    if (!blank && ++bottom_rows_shown == 1) ADD_FAILURE() << blank.message();
    // Nor does the cursor wait there, where a 24-row terminal cannot show it.
    if (screen.Active.Top + screen.CursorRow - 1 == ScreenRows && ++cursors_on_row_25 == 1)
      ADD_FAILURE() << "the cursor on row 25 on " << Describe(screen);
  };
  s.Keys.OnShow = check;
  s.Keys.OnReadKey = [&] { check(s.console().Shown()); };
  s.Run();
  check(s.Shown());
  EXPECT_EQ(bottom_rows_shown, 0);
  EXPECT_EQ(cursors_on_row_25, 0);
  for (const std::string& page : walk.Pages) {
    const auto at = seen.lower_bound(page);
    EXPECT_TRUE(at != seen.end() && at->starts_with(page)) << page << " never seen";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, EveryPage,
    ::testing::Values(
        Walk{"MainMenuItsHelpBoxesAndTheClosingPage", [](Scenario& s) { EveryHelpBox(s), s.Esc(); },
             {"menu Főmenü", "help 1", "help 3", "help 2", "help 12", "help 13", "help 99", "framed page"}},
        Walk{"FillMenuAndItsHelpBoxes", [](Scenario& s) { s.Type("F"), EveryHelpBox(s); },
             {"menu Föltöltések", "help 7", "help 8", "help 9", "help 10", "help 11", "help 99"}},
        Walk{"SortMenuAndItsHelpBoxes", [](Scenario& s) { s.Type("R"), EveryHelpBox(s); },
             {"menu Rendezések", "help 4", "help 5", "help 6", "help 7", "help 8", "help 99"}},
        Walk{"StepMenuAndItsHelpBoxes", [](Scenario& s) { s.Type("L"), EveryHelpBox(s, MethodCount + 1); },
             StepMenuHelpSeen()},
        Walk{"SizePromptWithAWrongAnswerFirst", [](Scenario& s) { s.Type("Pabc\r1000\r"); }, {"size prompt"}},
        Walk{"PagesAtSize100", PagesAtSize(100), PagesAtSizeSeen(100)},
        Walk{"PagesAtSize1000", PagesAtSize(1000), PagesAtSizeSeen(1000)},
        // Each method on the first 25 elements of a random fill, stepped a
        // few times by hand, then run to its end; and on the example
        // before any fill.
        Walk{"StepViewSimpleExchange", [](Scenario& s) { s.Type("Fl\r\x1bLE   +\r"); }, {"page Egyszerű cserés at 34"}},
        Walk{"StepViewMinimumSelection", [](Scenario& s) { s.Type("Fl\r\x1bLM   -\r"); },
             {"page Minimumkiválasztásos at 32"}},
        Walk{"StepViewBubble", [](Scenario& s) { s.Type("Fl\r\x1bLB   \r"); }, {"page Buborék at 38"}},
        Walk{"StepViewImprovedBubble", [](Scenario& s) { s.Type("Fl\r\x1bLJ   \r"); }, {"page Javított buborék at 34"}},
        Walk{"StepViewInsertion", [](Scenario& s) { s.Type("Fl\r\x1bLi   \r"); }, {"page Beillesztéses at 35"}},
        Walk{"StepViewOnTheExample", [](Scenario& s) { s.Type("LB   \r"); },
             {"page Buborék (példa, a tömb még nincs föltöltve) at 20"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
