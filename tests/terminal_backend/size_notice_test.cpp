/*
 * Tests the notice shown on a terminal that is too small. SizeNoticeLines takes the columns and
 * rows present and the rows wanted, and returns lines that fit within both while naming the size
 * wanted and the size present. RowsNeeded picks 24 or 25 as the rows wanted, depending on whether
 * the screen's bottom row shows anything.
 */
#include "terminal_backend/size_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/short_text.h"

namespace {

// Used only in failure messages, to show the whole notice one line per row.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Checks that part appears within a single line, so a size split across a line break fails the
// check.
bool OnOneLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(SizeNotice, FitsTheTerminalAndKeepsBothSizesWhole) {
  // The sizes run from 20x3 upward. They include sizes one short of 80x24 in each direction, as
  // well as a very wide terminal with only three rows.
  const std::pair<int, int> sizes[] = {{20, 3}, {21, 3}, {25, 4}, {30, 5}, {40, 10}, {60, 20}, {79, 25}, {100, 20},
                                       {70, 30}, {79, 24}, {80, 23}, {200, 3}};
  for (auto [columns, rows] : sizes) {
    const auto lines = SizeNoticeLines(columns, rows, 24);
    const std::string where = std::to_string(columns) + "x" + std::to_string(rows) + ":\n" + Joined(lines);
    EXPECT_LE(lines.size(), static_cast<size_t>(rows)) << where;
    for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(columns)) << where;
    EXPECT_TRUE(OnOneLine(lines, "80x24")) << where;
    // The full stop makes sure the present size appears whole: 79x25 must show as "79x25." and not
    // as a cut-off "79x2".
    EXPECT_TRUE(OnOneLine(lines, std::to_string(columns) + "x" + std::to_string(rows) + ".")) << where;
  }
}

// The notice is a whole sentence on one line when it fits, breaks between words onto two lines
// when it must, and becomes a shorter sentence when there are too few rows for the long one.
TEST(SizeNotice, SaysItAllWhereThereIsRoomAndTheSizesWhereThereIsLittle) {
  EXPECT_EQ(SizeNoticeLines(79, 25, 24),
            (std::vector<std::string>{std::string(
                Cp437Text("A sortbench legalább 80x24 karakteres terminált kér, ez most 79x25.").View())}));
  EXPECT_EQ(SizeNoticeLines(40, 10, 24),
            (std::vector<std::string>{std::string(Cp437Text("A sortbench legalább 80x24 karakteres").View()),
                                      std::string(Cp437Text("terminált kér, ez most 40x10.").View())}));
  // Exactly as many rows as the sentence needs is enough for it; one fewer is not.
  EXPECT_EQ(SizeNoticeLines(40, 2, 24),
            (std::vector<std::string>{std::string(Cp437Text("A sortbench legalább 80x24 karakteres").View()),
                                      std::string(Cp437Text("terminált kér, ez most 40x2.").View())}));
  // One row takes the short sentence, which is 34 characters and so fits in 40 columns.
  EXPECT_EQ(SizeNoticeLines(40, 1, 24),
            (std::vector<std::string>{std::string(Cp437Text("Legalább 80x24 kell, ez most 40x1.").View())}));
  // At 20 columns even the short sentence breaks after its comma. The second line holds only ASCII
  // and is passed as a plain string.
  EXPECT_EQ(SizeNoticeLines(20, 3, 24), (std::vector<std::string>{
                                            std::string(Cp437Text("Legalább 80x24 kell,").View()), "ez most 20x3."}));
  // A screen that shows something on its bottom row asks for all of it.
  EXPECT_EQ(SizeNoticeLines(80, 24, 25),
            (std::vector<std::string>{std::string(
                Cp437Text("A sortbench legalább 80x25 karakteres terminált kér, ez most 80x24.").View())}));
}

// Below 20x3 the sizes may not fit, but the notice must still be non-empty and must stay within
// the terminal.
TEST(SizeNotice, BelowTwentyByThreeShowsWhatFits) {
  for (auto [columns, rows] : {std::pair{10, 5}, {19, 3}, {20, 2}, {5, 1}}) {
    const auto lines = SizeNoticeLines(columns, rows, 24);
    EXPECT_FALSE(lines.empty()) << columns << "x" << rows;
    EXPECT_LE(lines.size(), static_cast<size_t>(rows)) << columns << "x" << rows;
    for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(columns)) << line;
  }
}

// The answer is 25 only when the bottom row shows something: any glyph other than a blank, code 0
// or 255, even black on black, or a blank on a background other than black. Bright or blinking on
// a blank does not count.
TEST(RowsNeeded, AreTwentyFourUnlessTheBottomRowShowsSomething) {
  struct Case {
    const char* What;
    Cell Bottom;
    int Rows;
  };
  for (const Case& c : {Case{"blank", Cell{}, 24}, Case{"bright blink blank", Cell{' ', 0x8F}, 24},
                        Case{"code 0", Cell{0, 0x07}, 24}, Case{"code 255", Cell{255, 0x07}, 24},
                        Case{"a letter", Cell{'x', 0x07}, 25}, Case{"a black letter", Cell{'x', 0x00}, 25},
                        Case{"a blank on blue", Cell{' ', 0x17}, 25}, Case{"a shade", Cell{0xB1, 0x07}, 25}}) {
    // Columns 1 and 80 are the two ends of the bottom row, so neither end is missed.
    for (int column : {1, 80}) {
      Screen screen;
      screen.At(column, 25) = c.Bottom;
      screen.At(column, 24) = Cell{'x', 0x70};  // the rows above never matter
      EXPECT_EQ(RowsNeeded(screen), c.Rows) << c.What << " in column " << column;
    }
  }
}

}  // namespace
