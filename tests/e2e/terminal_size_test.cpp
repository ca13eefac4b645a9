// The terminal's own size decides between the screen and the notice of the
// size needed, whatever LINES and COLUMNS say.
#include <map>
#include <ostream>
#include <string>

#include "sortbench_session.h"

namespace {

struct SizeCase {
  const char* Name;
  int Columns;
  int Rows;
  std::map<std::string, std::string> Environment;
  bool Notice;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.Name; }
};

class TerminalSize : public SortbenchSession, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TerminalSize, DecidesBetweenTheScreenAndTheSizeNotice) {
  const SizeCase& c = GetParam();
  terminal.Resize(c.Columns, c.Rows);
  Start(c.Environment);
  if (c.Notice) {
    const std::string now = std::to_string(c.Columns) + "x" + std::to_string(c.Rows) + ".";
    Expect([&] {
      const std::string screen = terminal.ScreenDump();
      return screen.find("egalább 80x24") != std::string::npos && screen.find(now) != std::string::npos;
    }, "the notice with both sizes");
  } else {
    ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  }
  terminal.Send("\x03");  // the break key works in front of the notice too
  EXPECT_EQ(ExitStatus(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TerminalSize,
    ::testing::Values(SizeCase{"Exactly80x25", 80, 25, {}, false}, SizeCase{"Exactly80x24", 80, 24, {}, false},
                      SizeCase{"OneRowShort80x23", 80, 23, {}, true}, SizeCase{"Smallest20x3", 20, 3, {}, true},
                      SizeCase{"Small40x10", 40, 10, {}, true}, SizeCase{"OnlyTooShort100x20", 100, 20, {}, true},
                      SizeCase{"OnlyTooNarrow70x30", 70, 30, {}, true},
                      SizeCase{"ExportedSmallSizeIgnored", 80, 25, {{"LINES", "10"}, {"COLUMNS", "40"}}, false},
                      SizeCase{"ExportedLargeSizeIgnored", 60, 20, {{"LINES", "25"}, {"COLUMNS", "80"}}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
