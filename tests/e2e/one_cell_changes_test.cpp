// A frame that changes one cell goes out as that cell alone; what the
// painter sends later must still start from what the terminal shows.
#include "sortbench_session.h"

namespace {

class OneCellChanges : public SortbenchSession {};

// The spinner's cell goes back to the glyph of the first screen, in a frame
// that changes another cell too: a painter that kept the first screen as
// shown, not the steps in between, would think the cell unchanged and leave
// "-" shown.
TEST_F(OneCellChanges, ACellChangedAloneIsRedrawnWhenItGoesBackInALaterFrame) {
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
