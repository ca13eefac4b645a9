#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/number_io.h"
#include "model/shared_state.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

TEST(SizePrompt, StandsInTheMiddleOfAFramedPageWithTheCursorAfterIt) {
  Scenario s;
  s.Type("P");
  s.Run();
  EXPECT_TRUE(MatchesFixture(s.Shown(), "size_prompt"));
  EXPECT_EQ(s.Shown().Active, (Window{1, 1, 80, 25}));
  EXPECT_EQ(s.Shown().CursorColumn, 42);
  EXPECT_EQ(s.Shown().CursorRow, 12);
}

struct SizeCase {
  const char* line;
  int accepted;  // the size it sets, 0 when the prompt asks again
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

class SizeLine : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeLine, IsAcceptedOnlyWithinTheBoundsAndOtherwiseAskedAgainWithoutAMessage) {
  const SizeCase& c = GetParam();
  Scenario s;
  s.Type("P").Type(c.line).Enter();
  s.Run();
  ASSERT_TRUE(s.ScriptRanOut);
  ASSERT_FALSE(s.Stop.has_value()) << s.Stop->Message;
  if (c.accepted != 0) {
    EXPECT_EQ(ArraySize, c.accepted);
    EXPECT_TRUE(MatchesFixture(s.Shown(), "main_menu"));
    return;
  }
  // Asked again: the prompt, blanks where the answer was, the cursor after
  // the prompt, and row 13, where Enter left the cursor, still empty.
  EXPECT_EQ(Describe(s.Shown()), "size prompt");
  EXPECT_EQ(CellsText(s.Shown(), 12, 42, 63), std::string(22, ' '));
  EXPECT_EQ(CellsText(s.Shown(), 13, 2, 78), std::string(77, ' '));
  EXPECT_EQ(s.Shown().CursorColumn, 42);
  EXPECT_EQ(s.Shown().CursorRow, 12);
  EXPECT_EQ(PendingIoError, 0);

  // And the next answer is read as if nothing had happened.
  Scenario again;
  again.Type("P").Type(c.line).Enter().Type("250").Enter();
  again.Run();
  EXPECT_EQ(ArraySize, 250);
  EXPECT_EQ(Describe(again.Shown()), "menu Főmenü");
}

INSTANTIATE_TEST_SUITE_P(Lines, SizeLine,
                         ::testing::Values(SizeCase{"100", 100}, SizeCase{"1000", 1000}, SizeCase{"99", 0},
                                           SizeCase{"1001", 0}, SizeCase{"0", 0}, SizeCase{"-5", 0},
                                           SizeCase{"+500", 500}, SizeCase{"$64", 100}, SizeCase{"$3e8", 1000},
                                           SizeCase{"500 abc", 500}, SizeCase{"   321   x", 321}, SizeCase{"abc", 0},
                                           SizeCase{"12x", 0}, SizeCase{"-", 0}, SizeCase{"+", 0}, SizeCase{"$", 0},
                                           SizeCase{"$G", 0}, SizeCase{"40000", 0}, SizeCase{"-40000", 0},
                                           // 65636 is 100 once cut to 16 bits
                                           SizeCase{"65636", 0}, SizeCase{"$FFFF0064", 0}, SizeCase{"4294967296", 0},
                                           SizeCase{"99999999999", 0}, SizeCase{"1e3", 0},
                                           // 200 once wrapped through 64 bits
                                           SizeCase{"-18446744073709551416", 0},
                                           SizeCase{"99999999999999999999", 0},
                                           SizeCase{"-9223372036854775808", 0}));

TEST(SizeEntry, AnEmptyLineWaitsForTheNextWhichIsEchoedOnTheRowBelow) {
  Scenario s;
  s.Type("P").Enter().Type("99").Enter();
  s.Run();
  EXPECT_EQ(Describe(s.Shown()), "size prompt");
  // The second line started at column 1 of row 13, over the frame's edge,
  // and only the prompt row is cleaned when asking again.
  EXPECT_EQ(CellsText(s.Shown(), 13, 1, 3), "99 ");
  EXPECT_EQ(CellsText(s.Shown(), 12, 42, 63), std::string(22, ' '));
}

TEST(SizeEntry, OnlyTheTwentyTwoColumnsAfterThePromptAreBlankedForTheNextAnswer) {
  Scenario s;
  s.Type("P").Type(std::string(45, '7')).Enter();
  s.Run();
  EXPECT_EQ(Describe(s.Shown()), "size prompt");
  EXPECT_EQ(CellsText(s.Shown(), 12, 42, 63), std::string(22, ' '));
  EXPECT_EQ(CellsText(s.Shown(), 12, 64, 80), std::string(17, '7'));
  // 39 of them fitted row 12; the other 6 wrapped to row 13.
  EXPECT_EQ(CellsText(s.Shown(), 13, 1, 7), "777777 ");
}

TEST(SizeEntry, TheSizeAlreadySetIsAcceptedAndTheNewSizeRulesTheNextPage) {
  Scenario s;
  s.Type("P100\r").Type("P153\r").Type("FA");
  s.Run();
  EXPECT_EQ(ArraySize, 153);
  EXPECT_EQ(Describe(s.Shown()), "page Föltöltés azonosakkal at 31");
  EXPECT_EQ(CellsText(s.Shown(), 23, 57, 67), "  153:" + CellsText(s.Shown(), 23, 63, 67));
  EXPECT_EQ(CellsText(s.Shown(), 23, 68, 78), std::string(11, ' '));
}

}  // namespace
