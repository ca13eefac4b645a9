/*
 * Tests SizeNoticeLines, which words a notice that the terminal is smaller than 80x25. Every
 * result must fit the given columns and rows and keep both "80x25" and the current size whole on
 * one line. With room it reads as one sentence, then as two lines, and at 20x3 in a short form;
 * below that only fitting is required.
 */
#include "terminal/size_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "console/short_text.h"

namespace {

// Used only in failure messages, so the whole notice is printed one line per row.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Searches each line on its own, so a size broken across two lines does not count as found.
bool OnOneLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(SizeNotice, FitsTheTerminalAndKeepsBothSizesWhole) {
  // Includes the 20x3 minimum, sizes just under 80x25, and terminals that are wide but short or
  // tall but narrow.
  const std::pair<int, int> sizes[] = {{20, 3}, {21, 3}, {25, 4}, {30, 5}, {40, 10}, {60, 20}, {79, 25}, {100, 20},
                                       {70, 30}, {79, 24}, {200, 3}};
  for (auto [columns, rows] : sizes) {
    const auto lines = SizeNoticeLines(columns, rows);
    const std::string where = std::to_string(columns) + "x" + std::to_string(rows) + ":\n" + Joined(lines);
    EXPECT_LE(lines.size(), static_cast<size_t>(rows)) << where;
    for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(columns)) << where;
    EXPECT_TRUE(OnOneLine(lines, "80x25")) << where;
    // The full stop makes the current size stand whole and directly before the sentence's end.
    EXPECT_TRUE(OnOneLine(lines, std::to_string(columns) + "x" + std::to_string(rows) + ".")) << where;
  }
}

TEST(SizeNotice, SaysItAllWhereThereIsRoomAndTheSizesWhereThereIsLittle) {
  // Expected lines go through Cp437Text, so they compare in the same byte form the notice is
  // produced in.
  EXPECT_EQ(SizeNoticeLines(79, 25),
            (std::vector<std::string>{std::string(
                Cp437Text("A sortbench legalább 80x25 karakteres terminált kér, ez most 79x25.").View())}));
  EXPECT_EQ(SizeNoticeLines(40, 10),
            (std::vector<std::string>{std::string(Cp437Text("A sortbench legalább 80x25 karakteres").View()),
                                      std::string(Cp437Text("terminált kér, ez most 40x10.").View())}));
  // At 20x3 the long wording gives way to a shorter one over two lines.
  EXPECT_EQ(SizeNoticeLines(20, 3), (std::vector<std::string>{std::string(Cp437Text("Legalább 80x25 kell,").View()),
                                                              "ez most 20x3."}));
}

TEST(SizeNotice, BelowTwentyByThreeShowsWhatFits) {
  // Below 20x3 no wording is checked: something must show, and it must fit.
  for (auto [columns, rows] : {std::pair{10, 5}, {19, 3}, {20, 2}, {5, 1}}) {
    const auto lines = SizeNoticeLines(columns, rows);
    EXPECT_FALSE(lines.empty()) << columns << "x" << rows;
    EXPECT_LE(lines.size(), static_cast<size_t>(rows)) << columns << "x" << rows;
    for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(columns)) << line;
  }
}

}  // namespace
