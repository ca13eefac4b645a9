/*
 * Builds the notice shown while the terminal is too small. It has a long sentence and a short one,
 * each naming the size needed and the size now. Each is wrapped to the terminal's width, and the
 * first that fits the terminal's rows is taken.
 */
#include "terminal/size_notice.h"

#include <string_view>
#include <utility>

#include "console/short_text.h"

namespace {

// Columns by rows, such as "80x25".
std::string Size(int columns, int rows) { return std::to_string(columns) + "x" + std::to_string(rows); }

// Greedy wrapping at blanks; a word longer than a line is cut where it must be.
std::vector<std::string> Wrapped(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, ""));
    if (line.empty()) {
      for (; word.size() > width; word.remove_prefix(width)) lines.emplace_back(word.substr(0, width));
    } else {
      line += ' ';
    }
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// One row less is needed when the last screen row shows nothing.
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
  // At least 1, because with width 0 the cutting loop in Wrapped would never shorten a word.
  const size_t width = columns > 0 ? static_cast<size_t>(columns) : 1;
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    lines = Wrapped(text, width);
    if (lines.size() <= static_cast<size_t>(rows)) return lines;
  }
  // When even the short sentence overruns, only its first rows are kept; zero or fewer rows gives
  // no lines.
  lines.resize(rows > 0 ? static_cast<size_t>(rows) : 0);
  return lines;
}
