// The lesson's elements from one run of the program to the next, kept in
// the terminal's own state directory (XDG_STATE_HOME), on the most common
// terminal size.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sortbench_session.h"

namespace {

namespace fs = std::filesystem;

class LessonState : public SortbenchSession {
 protected:
  void SetUp() override { terminal.Resize(80, 24); }

  fs::path StateDirectory() const { return fs::path(terminal.StateHome()) / "sortbench"; }

  std::string KeptText() const {
    std::ifstream in(StateDirectory() / "lesson", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  void Keep(const std::string& bytes) {
    fs::create_directories(StateDirectory());
    std::ofstream(StateDirectory() / "lesson", std::ios::binary) << bytes;
  }

  // The main menu's line about the step view's elements, under the one
  // about the array.
  bool LessonLine(const std::string& text) {
    return terminal.WaitUntil([&] { return MainMenuShown() && terminal.Text(15, 10, 70) == Padded(text, 70); });
  }

  static std::string Padded(std::string text, int cells) {
    int length = 0;
    for (char c : text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(cells - length, ' ');
  }

  // The words under the bars.
  std::vector<std::string> Values() {
    std::istringstream row(terminal.Text(20, 2, 77));
    std::vector<std::string> words;
    for (std::string word; row >> word;) words.push_back(word);
    return words;
  }

  void OpenBubble() {
    terminal.Send("L");
    Expect([&] { return MenuShown("Lépésenként"); }, "the step menu");
    terminal.Send("B");
    Expect([&] { return terminal.Row(23).find("+/-: 200 ms") != std::string::npos; }, "the step view");
  }

  // From the step view: Esc in it, in the step menu and in the main menu.
  void LeaveWithThreeEscs() {
    terminal.Send("\x1b");
    Expect([&] { return MenuShown("Lépésenként"); }, "the step menu again");
    terminal.Send("\x1b");
    EndFromTheMainMenu();
  }
};

TEST_F(LessonState, ASecondRunStartsWithTheElementsTypedInTheFirst) {
  Start();
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  OpenBubble();
  terminal.Send("A5 3 8 1 9 2\r");
  Expect([&] { return terminal.Text(2, 60, 5) == "N = 6"; }, "the step view on the typed elements");
  LeaveWithThreeEscs();
  if (HasFatalFailure()) return;
  EXPECT_EQ(KeptText(), "5 3 8 1 9 2\n");

  Start();
  EXPECT_TRUE(LessonLine("Lépésenként: a múltkor megadott elemek, 5 3 8 1 9 2.")) << terminal.ScreenDump();
  OpenBubble();
  EXPECT_EQ(terminal.Row(1).find("példa"), std::string::npos) << terminal.Row(1);
  EXPECT_EQ(Values(), (std::vector<std::string>{"5", "3", "8", "1", "9", "2"})) << terminal.ScreenDump();
  LeaveWithThreeEscs();
}

// A file of random bytes is named once under the main menu and otherwise
// ignored: the step view shows the example, and the elements typed then
// take the damaged file's place.
TEST_F(LessonState, AStateFileOfRandomBytesGivesANoticeAndAWorkingProgram) {
  constexpr uint32_t Seed = 20260305;
  std::mt19937 random(Seed);
  std::string bytes(300, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  Keep(bytes);
  Start();
  ASSERT_TRUE(LessonLine("Lépésenként: a múltkor megadott elemek nem olvashatók, kimaradtak."))
      << "seed " << Seed << "; the screen:\n" << terminal.ScreenDump();
  OpenBubble();
  EXPECT_EQ(Values(), (std::vector<std::string>{"5", "3", "8", "1", "9", "2"})) << terminal.ScreenDump();
  terminal.Send(" ");
  Expect([&] { return terminal.Row(21).find("Összehasonlítások száma: 1,") != std::string::npos; }, "a step");
  terminal.Send("A4 2 7\r");
  Expect([&] { return terminal.Text(2, 60, 5) == "N = 3"; }, "the step view on the typed elements");
  LeaveWithThreeEscs();
  EXPECT_EQ(KeptText(), "4 2 7\n");
}

// The elements asked for on the command line win over the kept ones, and
// are kept in their place.
TEST_F(LessonState, ElementsOnTheCommandLineWinOverTheKeptOnes) {
  Keep("1 2 3\n");
  StartWithArguments({"--elements", "5 3 8 1 9 2"});
  EXPECT_TRUE(LessonLine("Lépésenként: a parancssorban megadott elemek, 5 3 8 1 9 2.")) << terminal.ScreenDump();
  OpenBubble();
  EXPECT_EQ(Values(), (std::vector<std::string>{"5", "3", "8", "1", "9", "2"})) << terminal.ScreenDump();
  LeaveWithThreeEscs();
  EXPECT_EQ(KeptText(), "5 3 8 1 9 2\n");
}

// A plain file where the state directory should be: the elements cannot be
// read nor kept, the program ends all the same, and says why after the
// terminal is given back.
TEST_F(LessonState, AStateDirectoryThatCannotBeWrittenDoesNotHoldUpTheEnd) {
  const fs::path plain = fs::path(terminal.StateHome()) / "plain";
  std::ofstream(plain) << "";
  Start({{"XDG_STATE_HOME", plain.string()}});
  ASSERT_TRUE(LessonLine("Lépésenként: a múltkor megadott elemek nem olvashatók, kimaradtak."))
      << terminal.ScreenDump();
  OpenBubble();
  terminal.Send("A4 2 7\r");
  Expect([&] { return terminal.Text(2, 60, 5) == "N = 3"; }, "the step view on the typed elements");
  LeaveWithThreeEscs();
  const std::string said =
      "sortbench: the lesson's elements were not kept: " + (plain / "sortbench" / "lesson").string() + ": Not a directory";
  // The line wraps at the terminal's edge: the rows are read as one.
  const auto screenAsOneLine = [&] {
    std::string text = terminal.ScreenDump();
    std::erase(text, '\n');
    return text;
  };
  EXPECT_TRUE(terminal.WaitUntil([&] { return screenAsOneLine().find(said) != std::string::npos; }))
      << terminal.ScreenDump();
}

}  // namespace
