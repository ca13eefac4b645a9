// A change of one cell goes to the terminal past curses; what curses sends
// later must still start from what the terminal shows.
#include "sortbench_session.h"

namespace {

class OneCellChanges : public SortbenchSession {};

// The spinner's cell goes back to the glyph curses itself last drew there,
// in an update that changes another cell too: a curses that never heard of
// the steps in between would think the cell unchanged and leave "-" shown.
TEST_F(OneCellChanges, ACellChangedDirectlyIsRedrawnWhenItGoesBackInALaterUpdate) {
  terminal.Start({ONE_CELL_SCREENS});
  for (const char32_t step : {U'|', U'/', U'-'}) {
    Expect([&] { return terminal.Char(40, 24) == step && terminal.Char(1, 1) == U'a'; }, "the spinner's step");
    terminal.Send("x");
  }
  Expect([&] { return terminal.Char(1, 1) == U'b'; }, "the last screen's corner");
  Expect([&] { return terminal.Char(40, 24) == U'|'; }, "the spinner's cell as the last screen has it");
  terminal.Send("x");
  EXPECT_EQ(ExitStatus(), 0);
}

}  // namespace
