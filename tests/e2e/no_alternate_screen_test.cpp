// Terminals without an alternate screen cannot give back the screen from
// before the start; every end clears the program's picture away instead.
#include <signal.h>

#include <ostream>
#include <string>

#include "sortbench_session.h"

namespace {

struct EndCase {
  const char* Term;
  const char* How;
  int Status;  // the exit status, or -(signal) for a fault
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << "TERM=" << c.Term << ", " << c.How; }

class NoAlternateScreen : public SortbenchSession, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NoAlternateScreen, EveryEndLeavesABlankScreenWithTheCursorAtTheTop) {
  const EndCase& c = GetParam();
  Start({{"TERM", c.Term}});
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  const std::string how = c.How;
  if (how == "Esc") terminal.Send("\x1b");
  if (how == "SIGTERM") terminal.Signal(SIGTERM);
  if (how == "SIGTRAP") terminal.Signal(SIGTRAP);  // a fault: restored from within the handler
  EXPECT_EQ(ExitStatus(), c.Status);
  ExpectTerminalRestored();
  std::string blank;
  for (int row = 1; row <= terminal.Rows(); ++row) blank += std::string(terminal.Columns(), ' ') + "\n";
  EXPECT_EQ(terminal.ScreenDump(), blank);
  EXPECT_EQ(terminal.Cursor(), (std::pair{1, 1}));
}

std::vector<EndCase> Cases() {
  std::vector<EndCase> cases;
  for (const char* term : {"linux", "vt100", "vt220", "ansi"})
    for (const EndCase end : {EndCase{term, "Esc", 0}, {term, "SIGTERM", 128 + SIGTERM}, {term, "SIGTRAP", -SIGTRAP}})
      cases.push_back(end);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Terms, NoAlternateScreen, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.Term) + "_" + info.param.How;
});

}  // namespace
