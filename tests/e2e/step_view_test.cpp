// The step view in a real terminal: a method run to its end at the fastest
// speed, and a lesson on the teacher's own elements stepped both ways.
#include <algorithm>
#include <vector>

#include "sortbench_session.h"

namespace {

using StepView = SortbenchSession;
using Key = PtyTerminal::Key;

// Half rows of bar 1..25, counted up from the bottom of the bars; the
// part in order stands in dark shade.
int BarHalves(const PtyTerminal& terminal, int position) {
  int halves = 0;
  for (int row = 17; row >= 10; --row) {
    const char32_t c = terminal.Char(3 + 3 * (position - 1), row);
    halves += c == U'█' || c == U'▓' ? 2 : c == U'▄' ? 1 : 0;
  }
  return halves;
}

TEST_F(StepView, BubbleRunsToTheEndAtTheFastestSpeed) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("Fl");
  Expect([&] { return terminal.Text(16, 13, 6) == "  100:" && SpinnerTurning(); }, "the random fill");
  // The first 25 values, from the fill's listing.
  std::vector<int> values;
  for (int i = 1; i <= 25; ++i) values.push_back(std::stoi(terminal.Text((i - 1) / 7 + 2, 11 * ((i - 1) % 7) + 8, 5)));
  long inversions = 0;
  for (int i = 0; i < 25; ++i)
    for (int j = i + 1; j < 25; ++j) inversions += values[i] > values[j];

  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("L");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu");
  terminal.Send("B");
  Expect([&] { return terminal.Row(23).find("+/-: 200 ms") != std::string::npos; }, "the step view");
  EXPECT_EQ(terminal.Text(1, 38, 7), "Buborék");
  terminal.Send("+++++");
  Expect([&] { return terminal.Row(23).find("+/-: 10 ms") != std::string::npos; }, "the fastest speed");
  terminal.Send("\r");
  // 300 steps of 10 ms, slower under the sanitizers on a loaded machine.
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Text(22, 3, 5) == "Kész."; }, std::chrono::seconds(60)))
      << terminal.ScreenDump();
  // Bubble compares every neighbouring pair of every pass and exchanges
  // once per inversion.
  const std::string exchanges = std::to_string(inversions);
  EXPECT_EQ(terminal.Text(21, 3, 46 + static_cast<int>(exchanges.size())),
            "Összehasonlítások száma: 300, cserék száma: " + exchanges + ". ");
  // Ascending: each bar at least as tall as the one before, the smallest
  // half a row tall and the largest eight rows; none lit.
  EXPECT_EQ(BarHalves(terminal, 1), 1) << terminal.ScreenDump();
  EXPECT_EQ(BarHalves(terminal, 25), 16) << terminal.ScreenDump();
  for (int position = 2; position <= 25; ++position) {
    EXPECT_GE(BarHalves(terminal, position), BarHalves(terminal, position - 1)) << "bar " << position;
    EXPECT_FALSE(terminal.Bold(3 + 3 * (position - 1), 17)) << "bar " << position;
  }

  terminal.Send("\x1b");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu again");
}

// The textbook's example typed in, three steps, one more and back, back to
// the start, End, Esc: the way a teacher goes through it.
TEST_F(StepView, OwnElementsSteppedForwardAndBack) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("L");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu");
  terminal.Send("B");
  Expect([&] { return terminal.Row(23).find("F1: billentyűk") != std::string::npos; }, "the step view");
  terminal.Send("A");
  Expect([&] { return terminal.Text(20, 3, 7) == "Elemek "; }, "the prompt");
  terminal.Send("5 3 8 1 9 2\r");
  Expect([&] { return terminal.Text(2, 60, 6) == "N = 6 "; }, "six elements");
  const auto counted = [&](const std::string& counts) {
    return terminal.Row(21).find("▒ Összehasonlítások száma: " + counts + " ") == 0;
  };
  terminal.Send("   ");
  Expect([&] { return counted("3, cserék száma: 2."); }, "three steps");
  const std::string third = terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(22, 3, 27), "A[3] = 8 > A[4] = 1: csere ");
  // The exchanged pair stands out from the other bars, bright and coloured.
  EXPECT_TRUE(terminal.Bold(35, 17));
  EXPECT_NE(terminal.Style(35, 17), terminal.Style(60, 17));
  terminal.Press(Key::Right);
  Expect([&] { return counted("4, cserék száma: 2."); }, "the fourth step");
  terminal.Press(Key::Left);
  Expect([&] { return counted("3, cserék száma: 2."); }, "back to the third step");
  EXPECT_EQ(terminal.ScreenDump(), third);
  for (int back = 0; back < 3; ++back) terminal.Press(Key::Left);
  Expect([&] { return counted("0, cserék száma: 0."); }, "back at the start");
  EXPECT_EQ(terminal.Text(22, 3, 20), std::string(20, ' '));
  terminal.Press(Key::End);
  Expect([&] { return terminal.Text(22, 3, 5) == "Kész."; }, "the end");
  EXPECT_TRUE(counted("15, cserék száma: 8."));
  EXPECT_EQ(terminal.Text(20, 3, 68), "       1           2           3           5           8           9");
  terminal.Send("\x1b");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu again");
}

}  // namespace
