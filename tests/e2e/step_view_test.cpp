// The step view in a real terminal: a method run to its end at the fastest
// speed, with the bars and counts it ends with.
#include <algorithm>
#include <vector>

#include "sortbench_session.h"

namespace {

using StepView = SortbenchSession;

// Half rows of bar 1..25, counted from the base line up.
int BarHalves(const PtyTerminal& terminal, int position) {
  int halves = 0;
  for (int row = 18; row >= 3; --row) {
    const char32_t c = terminal.Char(3 + 3 * (position - 1), row);
    halves += c == U'█' ? 2 : c == U'▄' ? 1 : 0;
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
  Expect([&] { return terminal.Text(5, 16, 11) == "Lépésenként"; }, "the step menu");
  terminal.Send("B");
  Expect([&] { return terminal.Row(23).find("+/-: 200 ms") != std::string::npos; }, "the step view");
  EXPECT_EQ(terminal.Text(1, 38, 7), "Buborék");
  terminal.Send("+++++");
  Expect([&] { return terminal.Row(23).find("+/-: 10 ms") != std::string::npos; }, "the fastest speed");
  terminal.Send("\r");
  // 300 steps of 10 ms, slower under the sanitizers on a loaded machine.
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Text(22, 3, 5) == "Kész." && SpinnerTurning(); },
                                 std::chrono::seconds(60)))
      << terminal.ScreenDump();
  // Bubble compares every neighbouring pair of every pass and exchanges
  // once per inversion.
  const std::string exchanges = std::to_string(inversions);
  EXPECT_EQ(terminal.Text(21, 3, 46 + static_cast<int>(exchanges.size())),
            "Összehasonlítások száma: 300, cserék száma: " + exchanges + ". ");
  // Ascending: each bar at least as tall as the one before, the smallest
  // one row tall and the largest sixteen; every bar dim.
  EXPECT_EQ(BarHalves(terminal, 1), 2) << terminal.ScreenDump();
  EXPECT_EQ(BarHalves(terminal, 25), 32) << terminal.ScreenDump();
  for (int position = 2; position <= 25; ++position) {
    EXPECT_GE(BarHalves(terminal, position), BarHalves(terminal, position - 1)) << "bar " << position;
    EXPECT_FALSE(terminal.Bold(3 + 3 * (position - 1), 18)) << "bar " << position;
  }
  EXPECT_EQ(terminal.Text(23, 2, 77), std::string(77, ' ')) << "no keys at the end";

  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 16, 11) == "Lépésenként"; }, "the step menu again");
}

}  // namespace
