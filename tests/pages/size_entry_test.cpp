#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/workbench.h"
#include "pages/size_entry.h"
#include "support/scenario.h"
#include "support/screen_text.h"

namespace {

const std::string Refusal = "100 és 1000 közötti egész számot kérek.";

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
  std::string line;
  int accepted;  // the size it sets, 0 when the prompt turns it away
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

class SizeLine : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeLine, IsAcceptedOnlyWithinTheBoundsAndOtherwiseTurnedAwayWithTheReason) {
  const SizeCase& c = GetParam();
  Scenario s;
  s.Type("P").Type(c.line).Enter();
  s.Run();
  ASSERT_TRUE(s.ScriptRanOut);
  ASSERT_FALSE(s.Stop.has_value()) << s.Stop->Message;
  if (c.accepted != 0) {
    EXPECT_EQ(s.Bench.ArraySize, c.accepted);
    EXPECT_EQ(Describe(s.Shown()), "menu Főmenü");
    return;
  }
  // Asked again: the page as it was but for the reason under the prompt,
  // the field cleared and the cursor at its start.
  EXPECT_EQ(s.Bench.ArraySize, 100);
  EXPECT_TRUE(MatchesFixture(s.Shown(), "size_prompt_refused"));
  EXPECT_EQ(s.Shown().CursorColumn, 42);
  EXPECT_EQ(s.Shown().CursorRow, 12);

  // And the next answer is read as if nothing had happened.
  Scenario again;
  again.Type("P").Type(c.line).Enter().Type("250").Enter();
  again.Run();
  EXPECT_EQ(again.Bench.ArraySize, 250);
  EXPECT_EQ(Describe(again.Shown()), "menu Főmenü");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SizeLine,
    ::testing::Values(SizeCase{"100", 100}, SizeCase{"1000", 1000}, SizeCase{"99", 0}, SizeCase{"1001", 0},
                      SizeCase{"0", 0}, SizeCase{"-5", 0}, SizeCase{"+500", 500}, SizeCase{"$64", 100},
                      SizeCase{"$3e8", 1000}, SizeCase{"  321  ", 321}, SizeCase{"", 0}, SizeCase{"   ", 0},
                      SizeCase{"500 abc", 500}, SizeCase{"  321   x", 321}, SizeCase{"abc 500", 0},
                      SizeCase{"abc", 0}, SizeCase{"12x", 0}, SizeCase{"-", 0},
                      SizeCase{"+", 0}, SizeCase{"$", 0}, SizeCase{"$G", 0}, SizeCase{"40000", 0},
                      SizeCase{"-40000", 0},
                      // 65636 is 100 once cut to 16 bits, $FFFF0064 once cut to 16 bits too
                      SizeCase{"65636", 0}, SizeCase{"$FFFF0064", 0}, SizeCase{"4294967296", 0},
                      SizeCase{"1e3", 0},
                      // 200 and 100 once wrapped through 64 bits; none may wrap or overflow
                      SizeCase{"-18446744073709551416", 0}, SizeCase{"-18446744073709551516", 0},
                      SizeCase{"99999999999999999999", 0}, SizeCase{"-9223372036854775808", 0},
                      SizeCase{"000000000000000000500", 500}, SizeCase{"-00000000000000000000", 0}));

// The field holds 21 characters, the cursor waiting in its 22nd column; a
// paste runs into its edge, not over the frame.
TEST(SizeEntry, TypingPastTheFieldRingsTheBellAndShowsNothingBeyondIt) {
  Scenario s;
  s.Type("P").Type(std::string(45, '7'));
  s.Run();
  EXPECT_EQ(s.Keys.Bells, 24);
  EXPECT_EQ(CellsText(s.Shown(), 12, 42, 80), std::string(21, '7') + std::string(16, ' ') + "▒ ");
  EXPECT_EQ(s.Shown().CursorColumn, 63);
  EXPECT_EQ(s.Shown().CursorRow, 12);
  EXPECT_EQ(CellsText(s.Shown(), 13, 1, 80), "▒" + std::string(77, ' ') + "▒ ");

  // Too large a number, then the prompt again with the frame whole.
  Scenario entered;
  entered.Type("P").Type(std::string(45, '7')).Enter();
  entered.Run();
  EXPECT_TRUE(MatchesFixture(entered.Shown(), "size_prompt_refused"));
  EXPECT_EQ(entered.Bench.ArraySize, 100);
}

TEST(SizeEntry, EscLeavesTheSizeAsItWasAndTheScreenBlank) {
  for (const char* keys : {"\x1b", "500\x1b", "99\r\x1b", "1\x08\x1b"}) {
    SCOPED_TRACE(keys);
    Scenario s;
    s.StartConsoleOnly();
    s.Bench.ArraySize = 321;
    s.Type(keys);
    s.Call([&] { EnterArraySize(s.console(), s.Bench); });
    EXPECT_FALSE(s.ScriptRanOut) << "still asking";
    EXPECT_EQ(s.Bench.ArraySize, 321);
    EXPECT_TRUE(ScreenIsBlank(s.Shown()));
    EXPECT_EQ(s.Shown().Active, (Window{1, 1, 80, 25}));
  }

  // From the main menu, which is drawn again.
  Scenario s;
  s.Type("P500").Esc();
  s.Run();
  EXPECT_EQ(s.Bench.ArraySize, 100);
  EXPECT_TRUE(MatchesFixture(s.Shown(), "main_menu"));
}

TEST(SizeEntry, TheSizeAlreadySetIsAcceptedAndTheNewSizeRulesTheNextPage) {
  Scenario s;
  s.Type("P100\r").Type("P153\r").Type("FA");
  s.Run();
  EXPECT_EQ(s.Bench.ArraySize, 153);
  EXPECT_EQ(Describe(s.Shown()), "page Föltöltés azonosakkal at 31");
  EXPECT_EQ(CellsText(s.Shown(), 23, 57, 67), "  153:" + CellsText(s.Shown(), 23, 63, 67));
  EXPECT_EQ(CellsText(s.Shown(), 23, 68, 78), std::string(11, ' '));
}

}  // namespace
