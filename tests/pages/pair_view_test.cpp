#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pages/step_view.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/widest_lesson.h"
#include "text_screen/key_codes.h"

namespace {

// Bubble's step view on own elements, then the keys: "P" and "J" step it
// together with the improved bubble.
Screen PairAfter(const std::string& typed, const std::string& keys, int method = 3) {
  Scenario s;
  s.StartConsoleOnly();
  s.Type("A" + typed + "\r" + keys);
  s.Call([&] { StepEntry(s.console(), s.Bench, method); });
  EXPECT_TRUE(s.ScriptRanOut);
  return s.Shown();
}

// The pair on 2 1 3 4 5 6 after its first race step: both texts with the
// lines that step ran in reverse video, both arrays with their first pair
// exchanged in red and the marks of i and j, both counts.
TEST(PairView, ShowsBothTextsWithTheirRunningLines) {
  EXPECT_TRUE(MatchesFixture(PairAfter("2 1 3 4 5 6", "PJ "), "pair_first_step"));
}

// On the same array the improved bubble stops after its first pass, five
// comparisons, while bubble goes on to its fifteen; the end is bubble's.
TEST(PairView, TheImprovedBubbleStopsAfterItsFirstPassWhileBubbleGoesOn) {
  struct Case {
    const char* keys;
    const char* bubble;
    const char* improved;
  };
  for (const Case& c : {Case{"PJ     ", "Összehasonlítás: 5 ", "Összehasonlítás: 5 "},
                        Case{"PJ      ", "Összehasonlítás: 6 ", "Összehasonlítás: 5 "},
                        Case{"PJ\r", "Összehasonlítás: 15", "Összehasonlítás: 5 "}}) {
    SCOPED_TRACE(c.keys);
    const Screen screen = PairAfter("2 1 3 4 5 6", c.keys);
    const bool atTheEnd = std::string(c.bubble).ends_with("15");
    const bool pastFive = std::string(c.bubble) != c.improved;
    EXPECT_EQ(CellsText(screen, 4, 56, 74), c.bubble);
    EXPECT_EQ(CellsText(screen, 6, 56, 60), atTheEnd ? "Kész." : "     ");
    EXPECT_EQ(CellsText(screen, 13, 56, 74), c.improved);
    EXPECT_EQ(CellsText(screen, 15, 56, 60), pastFive ? "Kész." : "     ");
  }
  // P with bubble's own letter, or with a key that is no method's, does nothing.
  EXPECT_EQ(CellsText(PairAfter("2 1 3 4 5 6", "PB"), 1, 37, 45), "▒Buborék▒");
  EXPECT_EQ(CellsText(PairAfter("2 1 3 4 5 6", "Px "), 21, 3, 28), "Összehasonlítások száma: 1");
}

// The two longest texts, the improved bubble's and minimum selection's,
// one above the other with 25 values of -999..999: every line of both is
// whole, and every value readable, the bars giving up their rows.
TEST(PairView, TheLongestTextsAndTheWidestValuesFitTheScreen) {
  const WidestLesson widest = MakeWidestLesson();
  const Screen screen = PairAfter(widest.Typed, "PM", 4);
  const auto words = [&](int row) {
    std::istringstream text(CellsText(screen, row, 2, 78));
    std::vector<std::string> found;
    for (std::string word; text >> word;) found.push_back(word);
    return found;
  };
  // Improved bubble's eight lines on rows 2..9, its values on 11 and 12;
  // minimum selection's seven on 13..19, its values on 21 and 22.
  EXPECT_EQ(CellsText(screen, 6, 3, 52), "    Ha A[j]>A[j+1] akkor Csere(A[j],A[j+1]); cs:=j");
  EXPECT_EQ(CellsText(screen, 9, 3, 13), "Ciklus vége");
  EXPECT_EQ(words(11), widest.Odd);
  EXPECT_EQ(words(12), widest.Even);
  EXPECT_EQ(CellsText(screen, 13, 3, 23), "Ciklus i=1-től N-1-ig");
  EXPECT_EQ(CellsText(screen, 19, 3, 13), "Ciklus vége");
  EXPECT_EQ(words(21), widest.Odd);
  EXPECT_EQ(words(22), widest.Even);
  EXPECT_TRUE(BottomRowBlank(screen));
}

}  // namespace
