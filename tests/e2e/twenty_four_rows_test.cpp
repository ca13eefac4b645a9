// The most common terminal size, 80x24: every page leaves the 25th row
// blank, so the program runs there as on 25 rows.
#include <string>

#include "sortbench_session.h"

namespace {

class TwentyFourRows : public SortbenchSession {
 protected:
  void SetUp() override { terminal.Resize(80, 24); }

  bool NoticeShown() { return terminal.ScreenDump().find("egalább") != std::string::npos; }
};

std::string Shade(int cells) {
  std::string shade;
  while (cells-- > 0) shade += "▒";
  return shade;
}

TEST_F(TwentyFourRows, RunAFillAndASortAndEndWithStatusZero) {
  Start();
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("F");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu");
  terminal.Send("l");
  Expect([&] { return terminal.Text(1, 30, 23) == "Föltöltés véletlenekkel" && SpinnerTurning(); }, "the fill page");
  // The frame's bottom edge on the terminal's last row, with nothing scrolled.
  EXPECT_EQ(terminal.Text(24, 1, 39), Shade(39));
  EXPECT_EQ(terminal.Text(1, 1, 29), Shade(29));
  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("R");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu");
  terminal.Send("b");
  Expect([&] {
    return terminal.Text(1, 38, 7) == "Buborék" && SpinnerTurning() &&
           terminal.ScreenDump().find("Összehasonlítások száma") != std::string::npos;
  }, "the bubble sort page with its report");
  EXPECT_EQ(terminal.Text(24, 1, 39), Shade(39));
  EXPECT_FALSE(NoticeShown());
  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("\x1b");
  EXPECT_EQ(ExitStatus(), 0);
  ExpectTerminalRestored();
}

// A screen with something on its bottom row needs all 25 rows: the notice
// asks for them until the terminal has them, and goes once the row is blank.
TEST_F(TwentyFourRows, ABottomRowThatShowsSomethingBringsTheNoticeUntilTheTerminalHas25Rows) {
  terminal.Start({BOTTOM_ROW_SCREEN});
  Expect([&] {
    const std::string screen = terminal.ScreenDump();
    return screen.find("egalább 80x25") != std::string::npos && screen.find("80x24.") != std::string::npos;
  }, "the notice asking for 25 rows");
  terminal.Resize(80, 25);
  Expect([&] { return terminal.Text(1, 1, 7) == "top row" && terminal.Text(25, 71, 10) == "bottom row"; },
         "the whole screen");
  terminal.Resize(80, 24);
  Expect([&] { return NoticeShown(); }, "the notice again");
  terminal.Resize(80, 25);
  Expect([&] { return terminal.Text(25, 71, 10) == "bottom row"; }, "the whole screen again");
  terminal.Send("x");
  Expect([&] { return terminal.Text(1, 1, 7) == "top row" && terminal.Row(25).find_first_not_of(' ') == std::string::npos; },
         "the screen with its bottom row blank");
  const size_t before = terminal.BytesReceived();
  terminal.Resize(80, 24);
  // The resize repaints the terminal: with the screen, not the notice.
  Expect([&] { return terminal.BytesReceived() > before && terminal.Text(1, 1, 7) == "top row" && !NoticeShown(); },
         "the screen on 24 rows");
  // A key typed in front of the notice would be dropped, and the program not end.
  terminal.Send("x");
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
