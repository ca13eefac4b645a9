#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/console_fixture.h"
#include "text_screen/key_codes.h"
#include "text_screen/line_editor.h"

namespace {

// Two rows of five cells inside a screen of dots, so that a character
// written outside the field shows.
constexpr TextField Small{4, 3, 5, 2};

class LineEditorTest : public ConsoleFixture {
 protected:
  LineEditorTest() {
    for (int row = 1; row <= 25; ++row) {
      Con.MoveCursor(1, row);
      for (int column = 1; column <= 80 && (row < 25 || column < 80); ++column) Con.PutChar('.');
    }
  }

  // The field's two rows and the cells either side of them.
  std::string Around() const { return RowBytes(screen(), 3, 3, 9) + "|" + RowBytes(screen(), 4, 3, 9); }
};

TEST_F(LineEditorTest, EnterGivesTheEditedTextAndEscNothing) {
  struct Case {
    std::string keys;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"\r", ""},
      {"12\x82x\r", "12\x82x"},
      {"abc\x08" "d\r", "abd"},
      {"\x08\x08" "a\r", "a"},                     // nothing to erase
      {"a\t\x1a\x02\x7f" "b\r", "ab"},             // Tab, Ctrl+Z, other control codes and Delete
      {"a\xb0\xb1\xdb\xaf" "b\r", "a\xaf" "b"},   // shades and blocks pass for a frame; 175 does not
      {"abc\x1b", std::nullopt},
      {"\x1b" "12\r", std::nullopt},
  };
  for (const Case& c : cases) {
    Restart();
    Device.Type(c.keys);
    EXPECT_EQ(EditLine(Con, Small, ""), c.line) << c.keys;
    EXPECT_EQ(Device.Bells, 0) << c.keys;
  }
}

TEST_F(LineEditorTest, ExtendedKeysAddNothing) {
  Device.Type("a");
  Device.PressExtended(ScanCode::Right);  // 77 would be "M"
  Device.PressExtended(ScanCode::Delete);
  Device.Type("b\r");
  EXPECT_EQ(EditLine(Con, Small, ""), "ab");
}

TEST_F(LineEditorTest, TheTextRunsOnToTheNextRowAndTheCursorFollowsIt) {
  Device.Type("abcdefg");
  Device.Press(KeyCode::Backspace);
  Device.Press(KeyCode::Esc);
  EXPECT_EQ(EditLine(Con, Small, "xy"), std::nullopt);
  EXPECT_EQ(Around(), ".xyabc.|.def  .");
  EXPECT_EQ(cursor(), (std::pair{7, 4}));
}

// The cursor waits after the last character inside the field: nine of the
// ten cells take text, and every key past them rings the bell and is lost,
// while Backspace and Enter still work.
TEST_F(LineEditorTest, AFullFieldRingsTheBellForEachKeyItTurnsAway) {
  Device.Type("123456789ab");
  EXPECT_EQ(Device.Bells, 0);
  Device.Press(KeyCode::Backspace);
  Device.Type("xy\r");
  EXPECT_EQ(EditLine(Con, Small, ""), "12345678x");
  EXPECT_EQ(Device.Bells, 3) << "a and b, then y once x had filled the field again";
  EXPECT_EQ(Around(), ".12345.|.678x .");
  EXPECT_EQ(cursor(), (std::pair{8, 4}));
}

}  // namespace
