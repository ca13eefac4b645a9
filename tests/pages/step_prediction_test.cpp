#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/method_print.h"
#include "model/prediction.h"
#include "pages/step_view.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/step_view_rows.h"
#include "text_screen/key_codes.h"

namespace {

// The step view of a method on the lesson 5 3 8 1 9 2, prediction on, and
// the keys typed after; Home where the keys hold a tab, PgUp where they
// hold a vertical tab.
struct PredictionRun {
  PredictionRun(MethodId method, const std::string& keys) {
    s.StartConsoleOnly();
    s.Type("A5 3 8 1 9 2\rT");
    for (char key : keys) {
      if (key == '\t')
        s.PressExtended(ScanCode::Home);
      else if (key == '\v')
        s.PressExtended(ScanCode::PageUp);
      else
        s.Press(static_cast<uint8_t>(key));
    }
    s.Call([&] { ShowStepView(s.console(), s.Bench, method); });
  }
  std::string Status() const { return CellsText(s.Shown(), StatusRow, 3, 78); }
  std::string Score() const { return CellsText(s.Shown(), CountsRow, 57, 78); }
  Scenario s;
};

// The words of a row, one blank between them.
std::string WordsAt(const Screen& screen, int row) {
  std::string words, word;
  std::istringstream cells(CellsText(screen, row, 2, 78));
  while (cells >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int t = 0; t < times; ++t) all += keys;
  return all;
}

std::string Trimmed(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

// A step forward and a guess at every step, then one more to the end; keys
// past the end are ignored. The answers by hand: "I" where A[First] >
// A[Second].
TEST(StepPrediction, ScoresAWholeRunOfGuessesForEveryMethod) {
  const struct {
    MethodId Method;
    std::string Keys;
    const char* Score;
  } cases[] = {
      {MethodId::Bubble, " I N I N I N I N I I N I N I N ", "Tipp: 15 / 15 helyes"},   // bubble, every guess right
      {MethodId::Bubble, " N I N I N I N I N N I N I N I ", "Tipp: 0 / 15 helyes"},    // and every guess wrong
      {MethodId::SimpleExchange, Repeat(" I", 15) + " ", "Tipp: 8 / 15 helyes"},                // 8 exchanges
      {MethodId::MinimumSelection, Repeat(" I", 15) + " ", "Tipp: 6 / 15 helyes"},                // 6 new minimums
      {MethodId::MinimumSelection, Repeat(" N", 15) + " ", "Tipp: 9 / 15 helyes"},
      {MethodId::ImprovedBubble, Repeat(" I", 15) + " ", "Tipp: 8 / 15 helyes"},                // improved bubble: the same passes here
      {MethodId::Insertion, Repeat(" I", 11) + " ", "Tipp: 8 / 11 helyes"},                // insertion: the loop condition
      {MethodId::Insertion, " I N I I I N I I I I N ", "Tipp: 11 / 11 helyes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << MethodOf(c.Method).Token << ", keys \"" << c.Keys << "\"");
    PredictionRun run(c.Method, c.Keys);
    ASSERT_TRUE(run.s.ScriptRanOut);
    EXPECT_EQ(Trimmed(run.Score()), c.Score);
    const std::string counts = std::string(c.Score).substr(6);
    EXPECT_EQ(Trimmed(run.Status()), "Kész. A tippek közül " + counts.substr(0, counts.size() - 7) + " helyes.");
    EXPECT_EQ(WordsAt(run.s.Shown(), ValueRow), "1 2 3 5 8 9");
  }
}

// Before its outcome a step shows the array and counts as they were, the
// question its line decides and, for minimum selection, m as the
// comparison found it; the answer then comes with the values that decided
// it, and for minimum selection with the exchange that came with the step.
TEST(StepPrediction, AsksBeforeTheOutcomeAndAnswersWithTheDecidingValues) {
  const struct {
    MethodId Method;
    std::string Keys;
    const char* Status;
    const char* Values;
    const char* Third;
  } cases[] = {
      {MethodId::Bubble, " ", "Csere lesz? (I/N)", "5 3 8 1 9 2", nullptr},
      {MethodId::Bubble, " I", "Igen: A[1] = 5 > A[2] = 3. Jó tipp!", "3 5 8 1 9 2", nullptr},
      {MethodId::Bubble, " I N", "Nem: A[2] = 5 ≤ A[3] = 8. Jó tipp!", "3 5 8 1 9 2", nullptr},
      {MethodId::Bubble, " I I", "Nem: A[2] = 5 ≤ A[3] = 8. Nem talált.", "3 5 8 1 9 2", nullptr},
      {MethodId::Bubble, " I x\rA", "Csere lesz? (I/N)", "3 5 8 1 9 2", nullptr},  // other keys wait for I or N
      {MethodId::Bubble, " \v", "Csere lesz? (I/N)", "5 3 8 1 9 2", nullptr},       // PgUp too, whose scan code is "I"
      {MethodId::Bubble, " i n i", "Igen: A[3] = 8 > A[4] = 1. Jó tipp!", "3 5 1 8 9 2", nullptr},
      {MethodId::MinimumSelection, " ", "Lesz új minimum? (I/N)", "5 3 8 1 9 2", "m = 1"},
      {MethodId::MinimumSelection, " I", "Igen: A[1] = 5 > A[2] = 3. Jó tipp!", "5 3 8 1 9 2", "m = 1, majd 2"},
      {MethodId::MinimumSelection, " I N I N N", "Nem: A[4] = 1 ≤ A[6] = 2. Jó tipp! Majd csere: A[1] és A[4].", "1 3 8 5 9 2", "m = 4"},
      {MethodId::MinimumSelection, " I N I N N ", "Lesz új minimum? (I/N)", "1 3 8 5 9 2", "m = 2"},
      {MethodId::MinimumSelection, " I N I N N N N N I I N I N N", "Nem: A[4] = 5 ≤ A[6] = 8. Jó tipp! Majd csere: A[4] önmagával.",
       "1 2 3 5 9 8", "m = 4"},
      {MethodId::ImprovedBubble, " I N I N I ", "Csere lesz? (I/N)", "3 5 1 8 2 9", "cs = 0"},  // cs:=0 ran in the step
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << MethodOf(c.Method).Token << ", keys \"" << c.Keys << "\"");
    PredictionRun run(c.Method, c.Keys);
    ASSERT_TRUE(run.s.ScriptRanOut);
    EXPECT_EQ(Trimmed(run.Status()), c.Status);
    EXPECT_EQ(WordsAt(run.s.Shown(), ValueRow), c.Values);
    if (c.Third != nullptr) {
      EXPECT_EQ(Trimmed(CellsText(run.s.Shown(), ThirdRow, VariablesColumn, 78)), c.Third);
    }
  }
}

TEST(StepPrediction, StepsBackWithoutScoringTwiceHomeStartsAfreshEscAndTLeave) {
  const struct {
    std::string Keys;
    const char* Score;
    const char* Status;
  } cases[] = {
      // back over two answered steps and forward again: no question, no score
      {" I N\b\b ", "Tipp: 2 / 2 helyes", "A[1] = 5 > A[2] = 3: csere"},
      {" I N\b\b  ", "Tipp: 2 / 2 helyes", "Nem: A[2] = 5 ≤ A[3] = 8. Jó tipp!"},
      {" I N\b\b   ", "Tipp: 2 / 2 helyes", "Csere lesz? (I/N)"},
      {" I N\b\b   N", "Tipp: 2 / 3 helyes", "Igen: A[3] = 8 > A[4] = 1. Nem talált."},
      // Home: a new score, and the steps ask again
      {" I N\t I", "Tipp: 1 / 1 helyes", "Igen: A[1] = 5 > A[2] = 3. Jó tipp!"},
      // Esc leaves prediction and shows the step; the next one asks nothing
      {" \x1b", "", "A[1] = 5 > A[2] = 3: csere"},
      {" \x1b ", "", "A[2] = 5 ≤ A[3] = 8"},
      // after an answer too: Esc leaves prediction, not the view
      {" I\x1b", "", "A[1] = 5 > A[2] = 3: csere"},
      {" I\x1b ", "", "A[2] = 5 ≤ A[3] = 8"},
      // a run stops at each question and keeps the answer until the next key
      {"\rI", "Tipp: 1 / 1 helyes", "Igen: A[1] = 5 > A[2] = 3. Jó tipp!"},
      {"\rI\r", "Tipp: 1 / 1 helyes", "Csere lesz? (I/N)"},
      // T leaves it too, and on again starts a new score
      {" IT ", "", "A[2] = 5 ≤ A[3] = 8"},
      {" ITT N", "Tipp: 1 / 1 helyes", "Nem: A[2] = 5 ≤ A[3] = 8. Jó tipp!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keys \"" << c.Keys << "\"");
    PredictionRun run(MethodId::Bubble, c.Keys);
    ASSERT_TRUE(run.s.ScriptRanOut);
    EXPECT_EQ(Trimmed(run.Score()), c.Score);
    EXPECT_EQ(Trimmed(run.Status()), c.Status);
  }
}

// While a question waits only the answers and Esc work, and the keys row
// says so; a second Esc, once prediction is off, leaves the view.
TEST(StepPrediction, TheKeysRowOffersTheAnswersAndASecondEscLeaves) {
  PredictionRun asking(MethodId::Bubble, " ");
  EXPECT_EQ(Trimmed(CellsText(asking.s.Shown(), KeysRow, 3, 78)), "I: igen  N: nem  Esc: tippelés vége");
  PredictionRun answered(MethodId::Bubble, " I");
  EXPECT_TRUE(CellsText(answered.s.Shown(), KeysRow, 3, 78).starts_with("Szóköz: előre"));
  PredictionRun once(MethodId::Bubble, " I\x1b");
  EXPECT_TRUE(once.s.ScriptRanOut) << "still in the view";
  PredictionRun twice(MethodId::Bubble, " I\x1b\x1b");
  EXPECT_FALSE(twice.s.ScriptRanOut) << "the view has ended";
}

TEST(StepPrediction, TheKeysBoxNamesIt) {
  Scenario s;
  s.StartConsoleOnly();
  s.F1();
  s.Call([&] { ShowStepView(s.console(), s.Bench, MethodId::Bubble); });
  bool named = false;
  for (int row = 1; row <= 25; ++row) named |= RowText(s.Shown(), row).find("T                      tippelés") != std::string::npos;
  EXPECT_TRUE(named) << ScreenText(s.Shown());
}

}  // namespace
