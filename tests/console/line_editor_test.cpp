/*
 * Tests the console's line editor by pressing keys on a fake device, then reading one line and
 * checking the stored bytes, the echo on screen and the cursor. Each test types its keys first and
 * then reads, because ReadLine consumes whatever keys are already waiting. The cases cover the
 * line length limit, the erasing keys, dropped extended keys, recall of earlier text with Ctrl-D
 * and Ctrl-F, and erasing inside a narrow window.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/key_codes.h"
#include "console/line_editor.h"
#include "support/console_fixture.h"

namespace {

constexpr uint8_t CtrlA = 1, CtrlD = 4, CtrlF = 6, CtrlS = 19;

class LineEditorTest : public ConsoleFixture {
 protected:
  // Each test starts from an empty InputLine, and later reads in the same test reuse it; the
  // recall tests depend on that.
  LineEditorTest() { StandardInput = InputLine{}; }

  std::string ReadTypedLine() {
    ReadLine();
    // Only the first Length bytes count, so leftovers from a longer earlier line are not returned.
    return std::string(StandardInput.Bytes.begin(), StandardInput.Bytes.begin() + StandardInput.Length);
  }
};

}  // namespace

TEST_F(LineEditorTest, EmptyLineIsJustCarriageReturnAndLineFeed) {
  Device.Press(13);
  EXPECT_EQ(ReadTypedLine(), "\r\n");
  EXPECT_EQ(cursor(), (std::pair{1, 2})) << "Enter echoes 13, 10";
}

TEST_F(LineEditorTest, TypingEchoesAndStores) {
  Device.Type("12\x82x\r");
  EXPECT_EQ(ReadTypedLine(), "12\x82x\r\n");
  EXPECT_EQ(RowBytes(screen(), 1, 1, 5), "12\x82x ");
}

TEST_F(LineEditorTest, At126CharactersPrintableKeysAreIgnoredButErasingAndEnterWork) {
  Device.Type(std::string(130, '7'));
  Device.Press(KeyCode::Backspace);
  Device.Type("8\r");
  // Of the 130 sevens only 126 are kept; Backspace leaves 125, and the 8 makes 126 again.
  EXPECT_EQ(ReadTypedLine(), std::string(125, '7') + "8\r\n");
}

TEST_F(LineEditorTest, ErasingKeys) {
  struct Case {
    std::string keys;
    std::string line;
  };
  const Case cases[] = {
      {"abc\x08" "d\r", "abd"},
      {"abc\x13\x13" "d\r", "ad"},  // Ctrl-S erases like Backspace
      {"abc\x1b" "d\r", "d"},
      {"abc\x01" "d\r", "d"},        // Ctrl-A erases like Esc
      {"\x08\x08" "a\r", "a"},     // nothing to erase
      {"a\t\x1a\x02" "b\r", "ab"},  // Tab, Ctrl-Z and other control codes are ignored
  };
  for (const Case& c : cases) {
    Device.Type(c.keys);
    EXPECT_EQ(ReadTypedLine(), c.line + "\r\n") << c.keys;
  }
}

TEST_F(LineEditorTest, ExtendedKeysAreDroppedWithTheirSecondCode) {
  Device.Type("a");
  Device.PressExtended(ScanCode::Right);  // 77 would be "M"
  Device.Type("b\r");
  EXPECT_EQ(ReadTypedLine(), "ab\r\n");
}

TEST_F(LineEditorTest, RecallBringsBackThePreviousLine) {
  Device.Type("12345\r");
  ReadTypedLine();
  Device.Press(CtrlD);
  Device.Press(CtrlD);
  Device.Type("9");
  Device.Press(CtrlF);
  Device.Press(13);
  // Two Ctrl-D bring back "12", the 9 replaces the third character, and Ctrl-F brings back the
  // rest, "45".
  EXPECT_EQ(ReadTypedLine(), "12945\r\n");

  Device.Press(CtrlF);
  Device.Press(CtrlD);  // at the end of the recalled text: nothing more
  Device.Press(13);
  EXPECT_EQ(ReadTypedLine(), "12945\r\n");

  Device.Type("ab");
  Device.Press(CtrlF);  // typed text overwrote the start; the rest comes back
  Device.Press(13);
  EXPECT_EQ(ReadTypedLine(), "ab945\r\n");
}

TEST_F(LineEditorTest, RecallStopsAtTheEndOfTheLongestTextSoFar) {
  Device.Type("12\r");
  ReadTypedLine();
  Device.Type("abcdef");
  Device.Press(KeyCode::Esc);
  Device.Press(CtrlF);  // typed text stays in the buffer and is recalled up to its end
  Device.Press(13);
  // Esc clears the line from the screen but leaves "abcdef" in the buffer, so recall reaches past
  // the earlier "12".
  EXPECT_EQ(ReadTypedLine(), "abcdef\r\n");
}

TEST_F(LineEditorTest, ErasingNeverGoesBackToTheRowAbove) {
  // In this window, ten of the twelve characters fill the first row and "ab" wraps onto the
  // second.
  SetWindow(1, 1, 10, 5);
  Device.Type("0123456789ab");
  Device.Press(KeyCode::Esc);
  Device.Press(13);
  EXPECT_EQ(ReadTypedLine(), "\r\n");
  EXPECT_EQ(RowBytes(screen(), 1, 1, 10), "0123456789") << "the full first row stays";
  EXPECT_EQ(RowBytes(screen(), 2, 1, 3), "   ");
}
