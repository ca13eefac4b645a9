/*
 * Builds the notice from two texts, the fuller first: each is wrapped at blanks to the terminal's
 * width, and the first whose lines fit in the rows is given back. When neither fits, the shorter
 * text is cut to the rows.
 */
#include "terminal_backend/size_notice.h"

#include <string_view>

#include "runtime/short_text.h"
#include "runtime/wrapped_text.h"

namespace {

std::string Size(int columns, int rows) { return std::to_string(columns) + "x" + std::to_string(rows); }

}  // namespace

int RowsNeeded(const Screen& screen) { return RowShowsNothing(screen, ScreenRows) ? ScreenRows - 1 : ScreenRows; }

std::vector<std::string> SizeNoticeLines(int columns, int rows, int rowsNeeded) {
  const std::string needed = Size(ScreenColumns, rowsNeeded);
  const std::string now = Size(columns, rows);
  // The whole sentence where it fits, else the two sizes with as few words as will do.
  const std::string texts[] = {
      std::string(Cp437Text("A sortbench legalább ").View()) + needed +
          std::string(Cp437Text(" karakteres terminált kér, ez most ").View()) + now + ".",
      std::string(Cp437Text("Legalább ").View()) + needed + " kell, ez most " + now + ".",
  };
  // Zero or negative columns are taken as one, so the wrap always gets a positive width.
  const size_t width = columns > 0 ? static_cast<size_t>(columns) : 1;
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    lines = WrappedAtBlanks(text, width);
    if (lines.size() <= static_cast<size_t>(rows)) return lines;
  }
  // Neither text fits, so lines holds the shorter text's wrap and is cut to the rows, or emptied
  // when rows is zero or less.
  lines.resize(rows > 0 ? static_cast<size_t>(rows) : 0);
  return lines;
}
