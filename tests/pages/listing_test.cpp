/*
 * Checks how ListArray lays the working array out inside a frame drawn by DrawFrame: entries of
 * eleven columns, seven to a row, in a window one cell inside the frame that scrolls once it is
 * full. ListPage fills every slot with ValueAt before it sets the size, so the screen shows only
 * the first ArraySize entries. The other tests build the bench by hand to check attributes, the
 * heading, the zeros of an unfilled bench and the widest fields.
 */
#include "pages/listing.h"

#include <gtest/gtest.h>

#include <string>

#include "model/workbench.h"
#include "pages/page_frame.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/console.h"

namespace {

// Values over the whole range the fills can make, -1998..2997.
int16_t ValueAt(int i) { return static_cast<int16_t>((i * 37) % 4996 - 1998); }

void ListPage(Scenario& s, int16_t size, const char* heading = "Lista") {
  s.StartConsoleOnly();
  for (int i = 1; i <= MaxArraySize; ++i) s.Bench.Working[i] = ValueAt(i);
  s.Bench.ArraySize = size;
  DrawFrame(s.console(), 1, 1, 24, 79);
  ListArray(s.console(), s.Bench, heading);
}

// One array size and where its listing ends up. The window has 22 rows of 7 entries, so 154
// entries fill it exactly; the 154th wraps the cursor off the bottom and scrolls the window by one
// row.
struct LayoutCase {
  int16_t size;
  int first_shown;                // the entry on the first row of the window, after scrolling
  int cursor_column, cursor_row;  // in the window
};

TEST(ListArray, PutsSevenEntriesToARowAndScrollsOnceTheWindowIsFull) {
  // Size 100 is 14 full rows and 2 entries, which leaves the cursor at column 1 + 2 × 11 = 23 on
  // row 15. Size 1000 is 142 full rows and 6 entries, 143 rows in all. Only the last 22 are shown,
  // so the first entry shown is 1 + 121 × 7 = 848.
  for (const LayoutCase& c : {LayoutCase{100, 1, 23, 15}, LayoutCase{105, 1, 1, 16}, LayoutCase{153, 1, 67, 22},
                              LayoutCase{154, 8, 1, 22}, LayoutCase{1000, 848, 67, 22}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size);
    Scenario s;
    ListPage(s, c.size);
    const Screen& screen = s.Shown();
    for (int row = 1; row <= 22; ++row) {
      for (int slot = 0; slot < 7; ++slot) {
        const int entry = c.first_shown + (row - 1) * 7 + slot;
        // Slots past the last entry stay blank, eleven spaces.
        const std::string expected = entry <= c.size ? ListingEntry(entry, ValueAt(entry)) : std::string(11, ' ');
        ASSERT_EQ(CellsText(screen, row + 1, 2 + 11 * slot, 12 + 11 * slot), expected)
            << "window row " << row << ", slot " << slot;
      }
    }
    // The window runs from column 2 to 78, 77 columns, exactly seven entries of 11.
    EXPECT_EQ(screen.Active, (Window{2, 2, 78, 23}));
    EXPECT_EQ(screen.CursorColumn, c.cursor_column);
    EXPECT_EQ(screen.CursorRow, c.cursor_row);
    // The frame around the window is untouched by the scrolling.
    EXPECT_EQ(CellsText(screen, 24, 1, 80), TopRowWithHeading("", 1));
    EXPECT_EQ(CellsText(screen, 12, 1, 1), "▒");
    EXPECT_EQ(CellsText(screen, 12, 79, 80), "▒ ");
  }
}

TEST(ListArray, ShowsPositionAndColonPlainAndTheValueBrightWhateverTheAttributeBefore) {
  Scenario s;
  s.StartConsoleOnly();
  for (int i = 1; i <= MaxArraySize; ++i) s.Bench.Working[i] = ValueAt(i);
  DrawFrame(s.console(), 1, 1, 24, 79);
  s.console().TextAttribute = 0x70;
  ListArray(s.console(), s.Bench, "Lista");
  const Screen& screen = s.Shown();
  EXPECT_EQ(screen.At(39, 1).Attr, 0x78);  // the heading: the attribute before, brightened
  for (int column = 2; column <= 12; ++column) {
    SCOPED_TRACE(column);
    // Columns 2..7 hold the five-wide position and its colon at the normal attribute; columns
    // 8..12 hold the value, brightened.
    EXPECT_EQ(screen.At(column, 2).Attr, column <= 7 ? s.console().NormalAttribute : (s.console().NormalAttribute | 0x08));
  }
  // The caller's next words come out bright.
  EXPECT_EQ(s.console().TextAttribute, s.console().NormalAttribute | 0x08);
}

TEST(ListArray, WritesTheHeadingBrightOverTheFramesTopEdgeInTheMiddle) {
  Scenario s;
  ListPage(s, 100, "Buborek");
  const Screen& screen = s.Shown();
  EXPECT_EQ(RowText(screen, 1), TopRowWithHeading("Buborek", 38));
  EXPECT_TRUE(IsBright(screen, 38, 1));
  EXPECT_TRUE(IsBright(screen, 44, 1));
  EXPECT_FALSE(IsBright(screen, 37, 1));
  EXPECT_FALSE(IsBright(screen, 45, 1));
}

TEST(ListArray, ShowsZerosBeforeAnyFill) {
  Scenario s;
  s.StartConsoleOnly();
  DrawFrame(s.console(), 1, 1, 24, 79);
  ListArray(s.console(), s.Bench, "Lista");
  // With no fill the bench lists 100 zeros, the last two on window row 15.
  EXPECT_EQ(CellsText(s.Shown(), 2, 2, 23), "    1:    0    2:    0");
  EXPECT_EQ(CellsText(s.Shown(), 16, 2, 23), "   99:    0  100:    0");
}

TEST(ListArray, TheLowestAndHighestFillValuesKeepTheirFields) {
  Scenario s;
  s.StartConsoleOnly();
  s.Bench.ArraySize = 1000;
  s.Bench.Working[999] = -1998;
  s.Bench.Working[1000] = 2997;
  DrawFrame(s.console(), 1, 1, 24, 79);
  ListArray(s.console(), s.Bench, "Lista");
  // Each entry keeps its eleven columns: the position right-aligned in five, a colon, and the
  // value right-aligned in five. So -1998 and position 1000 fill their fields without spilling
  // into the next entry.
  EXPECT_EQ(CellsText(s.Shown(), 23, 35, 67), "  998:    0  999:-1998 1000: 2997");
}

}  // namespace
