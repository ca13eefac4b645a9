/*
 * Converts every cell with OutputText first, then measures each column's widest converted cell in
 * characters, pads each cell to that width, joins cells with two blanks and trims trailing blanks,
 * so aligned columns stay aligned once shown.
 */
#include "cli/aligned_columns.h"

#include <algorithm>

#include "runtime/output_text.h"

namespace {

constexpr std::string_view ColumnGap = "  ";

}  // namespace

size_t ShownWidth(std::string_view text) {
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so the two-byte "é" counts
  // as one.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::vector<std::string> AlignedColumns(const std::vector<TextRow>& rows, std::string_view sides, bool utf8) {
  std::vector<TextRow> shown;
  for (const TextRow& row : rows) {
    TextRow& cells = shown.emplace_back();
    for (const std::string& cell : row) cells.push_back(OutputText(cell, utf8));
  }
  // Column count comes from the first row: rows must be non-empty, each no wider than the first,
  // with a side character for every column.
  std::vector<size_t> widths(shown.front().size());
  for (const TextRow& row : shown)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], ShownWidth(row[c]));
  std::vector<std::string> lines;
  for (const TextRow& row : shown) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - ShownWidth(row[c]), ' ');
      if (c > 0) line += ColumnGap;
      line += sides[c] == '<' ? row[c] + padding : padding + row[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}
