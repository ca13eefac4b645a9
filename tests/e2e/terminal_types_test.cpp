// The same screens under the terminal types people use: each TERM's own
// control strings, read back by the emulator, must show the main menu, a
// sort page and the step view as the program's screen fixtures have them.
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "sortbench_session.h"

namespace {

struct TermCase {
  const char* Term;
  bool Colours;  // else coloured backgrounds show in reverse video
  friend void PrintTo(const TermCase& c, std::ostream* os) { *os << c.Term; }
};

// A cell's colours as the fixtures write them: blank for grey on black, a
// capital for a colour on black, a small letter for black on a colour.
char ColourLetter(const PtyTerminal& terminal, int column, int row) {
  static constexpr int PcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // its own inverse
  static constexpr char Capitals[] = "KBGCRMY ";
  static constexpr char Smalls[] = "kbgcrmyw";
  const uint64_t style = terminal.Style(column, row);
  const auto colour = [](uint64_t packed, int byDefault) {
    return (packed & 0x2000000) != 0 ? PcColour[packed & 7] : byDefault;
  };
  int foreground = colour((style >> 30) & 0x3FFFFFF, 7);
  int background = colour(style & 0x3FFFFFF, 0);
  if ((style >> 62) & 1) std::swap(foreground, background);
  return background == 0 ? Capitals[foreground] : foreground == 0 ? Smalls[background] : '?';
}

// The emulator's screen against tests/fixtures/<name>.txt: text, intensity
// and colours, with the cells that change from run to run (times, the
// spinner) left out.
::testing::AssertionResult MatchesFixture(const PtyTerminal& terminal, const std::string& name, bool colours,
                                          const std::set<std::pair<int, int>>& varying = {}) {
  const std::string path = std::string(FIXTURE_DIR) + "/" + name + ".txt";
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "cannot read " << path;
  std::vector<std::string> sections[3];  // text, bright, colours
  int section = 0;
  for (std::string line; std::getline(file, line);) {
    if (line == "~~~ bright ~~~") section = 1;
    else if (line == "~~~ colours ~~~") section = 2;
    else sections[section].push_back(line);
  }
  const auto cellOf = [](const std::string& utf8Line, int column) {
    // The fixtures' rows are UTF-8; cells are counted in characters.
    std::u32string cells;
    for (size_t i = 0; i < utf8Line.size();) {
      const unsigned char lead = static_cast<unsigned char>(utf8Line[i]);
      const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (size_t k = 1; k < length && i + k < utf8Line.size(); ++k) c = c << 6 | (utf8Line[i + k] & 0x3F);
      cells += c;
      i += length;
    }
    return column <= static_cast<int>(cells.size()) ? cells[column - 1] : U' ';
  };
  std::string report;
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      if (varying.count({column, row})) continue;
      const auto line = [&](int s) { return row <= static_cast<int>(sections[s].size()) ? sections[s][row - 1] : ""; };
      const char32_t glyph = cellOf(line(0), column);
      const bool bright = !sections[1].empty() && cellOf(line(1), column) == U'#';
      char letter = static_cast<char>(cellOf(line(2), column));
      if (!colours) letter = letter >= 'a' && letter <= 'z' ? 'w' : ' ';
      std::string wrong;
      if (terminal.Char(column, row) != glyph) wrong += " glyph";
      if (!sections[1].empty() && terminal.Bold(column, row) != bright) wrong += " intensity";
      if (!sections[2].empty() && ColourLetter(terminal, column, row) != letter) wrong += " colours";
      if (!wrong.empty() && report.size() < 2000)
        report += "row " + std::to_string(row) + ", column " + std::to_string(column) + ":" + wrong + "\n";
    }
  if (report.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " differs:\n" << report << "the screen:\n" << terminal.ScreenDump();
}

class TerminalTypes : public SortbenchSession, public ::testing::WithParamInterface<TermCase> {};

TEST_P(TerminalTypes, MainMenuSortPageAndStepViewShowAsTheirFixtures) {
  const TermCase& c = GetParam();
  // The seed the fixtures' fake clock gives, 13:45:30.25: the same random fill.
  StartWithArguments({"--seed", std::to_string((30u * 256 + 25) << 16 | (13u * 256 + 45))});
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  EXPECT_TRUE(MatchesFixture(terminal, "main_menu", c.Colours));

  FillRandomlyAndReturn();
  if (HasFatalFailure()) return;
  terminal.Send("RB");
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Text(19, 2, 10) == "Pontos idő" && SpinnerTurning(); },
                                 std::chrono::seconds(60)))
      << terminal.ScreenDump();
  std::set<std::pair<int, int>> varying{{40, 24}};  // the spinner
  for (int column = 2; column <= 78; ++column) varying.insert({{column, 17}, {column, 19}});  // the times
  EXPECT_TRUE(MatchesFixture(terminal, "sort_page_bubble", c.Colours, varying));

  terminal.Send("\x1b");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("LB");
  Expect([&] { return terminal.Row(23).find("+/-: 200 ms") != std::string::npos; }, "the step view");
  terminal.Send("A5 3 8 1 9 2\r");
  Expect([&] { return terminal.Row(2).find("N = 6") != std::string::npos; }, "the step view on its own elements");
  EXPECT_TRUE(MatchesFixture(terminal, "step_view_start", c.Colours));

  terminal.Send("\x1b");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("\x1b");
  EXPECT_EQ(ExitStatus(), 0);
  ExpectTerminalRestored();
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalTypes,
                         ::testing::Values(TermCase{"xterm-256color", true}, TermCase{"tmux-256color", true},
                                           TermCase{"screen", true}, TermCase{"linux", true},
                                           TermCase{"vt220", false}, TermCase{"rxvt-unicode", true},
                                           TermCase{"putty", true}, TermCase{"konsole", true}, TermCase{"st", true},
                                           TermCase{"alacritty", true}, TermCase{"kitty", true}),
                         [](const auto& info) {
                           std::string name = info.param.Term;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
