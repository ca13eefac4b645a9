#include "terminal_backend/cell_style.h"

#include <gtest/gtest.h>

namespace {

struct StyleCase {
  uint8_t Attribute;
  CellStyle Style;
};

// Terminal colour numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
TEST(CellStyle, MapsPcAttributesToTerminalColours) {
  const StyleCase cases[] = {
      {0x07, {-1, -1, false, false}},  // normal text: the terminal's own colours
      {0x0F, {-1, -1, true, false}},   // intensity is bold, nothing else
      {0x01, {4, -1, false, false}},   // PC blue
      {0x04, {1, -1, false, false}},   // PC red
      {0x03, {6, -1, false, false}},   // PC cyan
      {0x06, {3, -1, false, false}},   // PC brown
      {0x02, {2, -1, false, false}},   // green stays
      {0x05, {5, -1, false, false}},   // magenta stays
      {0x00, {0, -1, false, false}},   // black text
      {0x70, {-1, -1, false, false, true}},  // black on grey: the terminal's reverse video
      {0x78, {-1, -1, true, false, true}},   // a highlighted menu item, bright as well
      {0xF0, {-1, -1, false, true, true}},
      {0x71, {4, 7, false, false}},          // blue on grey is a colour, not reverse video
      {0x60, {0, 3, false, false}},          // black on brown too
      {0x17, {-1, 4, false, false}},   // grey on blue
      {0x4E, {3, 1, true, false}},     // yellow (bright brown) on red
      {0x87, {-1, -1, false, true}},   // bit 7 blinks
      {0xFF, {-1, 7, true, true}},
  };
  for (const auto& c : cases) {
    const CellStyle style = StyleOf(c.Attribute);
    EXPECT_EQ(style.Foreground, c.Style.Foreground) << std::hex << int(c.Attribute);
    EXPECT_EQ(style.Background, c.Style.Background) << std::hex << int(c.Attribute);
    EXPECT_EQ(style.Bold, c.Style.Bold) << std::hex << int(c.Attribute);
    EXPECT_EQ(style.Blink, c.Style.Blink) << std::hex << int(c.Attribute);
    EXPECT_EQ(style.Reverse, c.Style.Reverse) << std::hex << int(c.Attribute);
  }
}

}  // namespace
