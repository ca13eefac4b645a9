#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "support/method_print.h"
#include "pages/step_view.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/widest_lesson.h"
#include "text_screen/key_codes.h"

namespace {

// Bubble's step view on own elements, then the keys: "P" and "J" step it
// together with the improved bubble.
Screen PairAfter(const std::string& typed, const std::string& keys, MethodId method = MethodId::Bubble) {
  Scenario s;
  s.StartConsoleOnly();
  s.Type("A" + typed + "\r" + keys);
  s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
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
// comparisons, while bubble goes on to its fifteen; each is done from the
// step of its last comparison on, and the end is bubble's.
TEST(PairView, TheImprovedBubbleStopsAfterItsFirstPassWhileBubbleGoesOn) {
  struct Case {
    const char* keys;
    const char* bubble;
    const char* bubbleSteps;
    const char* improved;
    const char* improvedSteps;
  };
  for (const Case& c : {Case{"PJ    ", "Összehasonlítás: 4 ", "Lépés: 4 / 15      ", "Összehasonlítás: 4 ",
                             "Lépés: 4 / 5       "},
                        Case{"PJ     ", "Összehasonlítás: 5 ", "Lépés: 5 / 15      ", "Összehasonlítás: 5 ",
                             "Lépés: 5 / 5  Kész."},
                        Case{"PJ      ", "Összehasonlítás: 6 ", "Lépés: 6 / 15      ", "Összehasonlítás: 5 ",
                             "Lépés: 5 / 5  Kész."},
                        Case{"PJ\r", "Összehasonlítás: 15", "Lépés: 15 / 15  Kés", "Összehasonlítás: 5 ",
                             "Lépés: 5 / 5  Kész."}}) {
    SCOPED_TRACE(c.keys);
    const Screen screen = PairAfter("2 1 3 4 5 6", c.keys);
    EXPECT_EQ(CellsText(screen, 4, 56, 74), c.bubble);
    EXPECT_EQ(CellsText(screen, 6, 56, 74), c.bubbleSteps);
    EXPECT_EQ(CellsText(screen, 13, 56, 74), c.improved);
    EXPECT_EQ(CellsText(screen, 15, 56, 74), c.improvedSteps);
  }
}

// "P" asks for the other method, naming the letters it takes; Esc takes
// the question back, and so does any other key, which then acts as it
// would have: bubble's own letter does nothing, Space steps.
TEST(PairView, PAsksForTheOtherMethodAndSwallowsNoOtherKey) {
  const auto trimmed = [](const Screen& screen, int row) {
    std::string text = CellsText(screen, row, 3, 78);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  // Every other method's hot letter, as the step menu shows it: E, M, J, I
  // for the classic methods.
  std::string letters;
  for (MethodId method : AllMethods) {
    if (method == MethodId::Bubble) continue;
    const MethodEntry& entry = MethodOf(method);
    letters += (letters.empty() ? "" : ", ") + Utf8(std::string(1, static_cast<char>(std::toupper(
                                                                       entry.MenuText.View()[entry.HotPos - 1]))));
  }
  EXPECT_TRUE(letters.starts_with("E, M, J, I")) << letters;
  const Screen asking = PairAfter("2 1 3 4 5 6", "P");
  EXPECT_EQ(trimmed(asking, 22), "Két módszer együtt. A másik betűje: " + letters);
  EXPECT_EQ(trimmed(asking, 23), letters + ": a másik módszer  Esc: mégse");
  for (const char* keys : {"P\x1b", "PB", "Px"}) {
    SCOPED_TRACE(keys);
    const Screen back = PairAfter("2 1 3 4 5 6", keys);
    EXPECT_EQ(CellsText(back, 1, 37, 45), "▒Buborék▒");
    EXPECT_EQ(trimmed(back, 22), "");
    EXPECT_TRUE(trimmed(back, 23).starts_with("Szóköz: előre"));
  }
  EXPECT_EQ(CellsText(PairAfter("2 1 3 4 5 6", "P "), 21, 3, 28), "Összehasonlítások száma: 1");
  EXPECT_EQ(CellsText(PairAfter("2 1 3 4 5 6", "P\x1b "), 21, 3, 28), "Összehasonlítások száma: 1");

  // An arrow is no method's letter, though Right's scan code is "M": it steps.
  Scenario arrow;
  arrow.StartConsoleOnly();
  arrow.Type("A2 1 3 4 5 6\rP").PressExtended(ScanCode::Right);
  arrow.Call([&] { ShowStepView(arrow.console(), arrow.Bench, MethodId::Bubble); });
  EXPECT_EQ(CellsText(arrow.Shown(), 1, 37, 45), "▒Buborék▒");
  EXPECT_EQ(CellsText(arrow.Shown(), 21, 3, 28), "Összehasonlítások száma: 1");
}

// The two longest texts, the improved bubble's and minimum selection's,
// one above the other with 25 values of -999..999: every line of both is
// whole, and every value readable, the bars giving up their rows.
TEST(PairView, TheLongestTextsAndTheWidestValuesFitTheScreen) {
  const WidestLesson widest = MakeWidestLesson();
  const Screen screen = PairAfter(widest.Typed, "PM", MethodId::ImprovedBubble);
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

// Every line a step ran stands in reverse video, not only the last:
// minimum selection's fifth step on the textbook's example compares A[4]
// with A[6] (lines 3 and 4) and ends the pass with its exchange (5 and 6).
TEST(PairView, LightsEveryLineTheStepRan) {
  const Screen screen = PairAfter("5 3 8 1 9 2", "PB     ", MethodId::MinimumSelection);
  for (int line = 1; line <= 7; ++line) {
    const int row = 1 + line;
    const std::string text = CellsText(screen, row, 3, 52);
    const int first = 3 + static_cast<int>(text.find_first_not_of(' '));
    EXPECT_EQ(screen.At(first, row).Attr == 0x70, line >= 3 && line <= 6) << "line " << line << ": " << text;
  }
}

// Quick sort beside bubble leaves each strip its marks and two rows of
// values; beside merge sort the two texts leave too few rows, and the view
// says so instead of drawing the strips over the texts.
TEST(PairView, TwoLongTextsSayTheyDoNotFitWhereShortOnesStep) {
  const Screen withBubble = PairAfter("5 3 8 1 9 2", "PB ", MethodId::Quick);
  EXPECT_EQ(CellsText(withBubble, 2, 3, 21), "Gyorsrendezés(e,u):");
  EXPECT_EQ(WordsOf(withBubble, 22), (std::vector<std::string>{"3", "5", "8", "1", "9", "2"})) << "bubble after its first exchange";
  const Screen withMerge = PairAfter("5 3 8 1 9 2", "PF ", MethodId::Quick);
  EXPECT_EQ(CellsText(withMerge, 2, 2, 38), "Ez a lap nem fér el ekkora képernyőn.") << ScreenText(withMerge);
  EXPECT_TRUE(CellsText(withMerge, 23, 3, 9) == "Szóköz:") << "the keys stay";
}

}  // namespace
