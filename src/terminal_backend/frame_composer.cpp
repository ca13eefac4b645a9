/*
 * Fills a Frame, the painter's input, from the text screen or from lines of code page 437 text.
 * Each cell gets one UTF-8 glyph, or the row gets ASCII substitutes where the locale is not UTF-8.
 * Composed records which rows were filled anew, and ComposeLines marks and blanks every row.
 */
#include "terminal_backend/frame_composer.h"

#include <algorithm>
#include <string_view>

#include "runtime/cp437.h"
#include "runtime/output_text.h"

namespace {

void ComposeAsciiRow(std::string_view cp437, const Cell* looks, std::array<TerminalCell, ScreenColumns>& row) {
  const std::vector<AsciiCell> cells = AsciiCells(cp437);
  // Each ASCII character takes the attribute of the source cell its From names. Characters past
  // column 80 are dropped, and a shorter result leaves the later columns as they were.
  for (size_t column = 0; column < cells.size() && column < row.size(); ++column)
    row[column] = {static_cast<char32_t>(static_cast<unsigned char>(cells[column].Char)), looks[cells[column].From].Attr};
}

}  // namespace

void ComposeScreen(const Screen& screen, const Screen* composed, uint32_t rowsWritten, bool utf8, int rows,
                   Frame& frame) {
  frame.Rows = std::min(rows, ScreenRows);
  frame.Columns = ScreenColumns;
  frame.Composed = 0;
  for (int row = 0; row < frame.Rows; ++row) {
    const auto& cells = screen.Cells[row];
    // Skipped rows keep the frame's earlier cells, so skipping is sound only when frame was last
    // composed from composed.
    if (composed != nullptr && ((rowsWritten >> row & 1) == 0 || cells == composed->Cells[row])) continue;
    frame.Composed |= 1u << row;
    if (utf8) {
      for (int column = 0; column < ScreenColumns; ++column)
        frame.Cells[row][column] = {Cp437Glyph(cells[column].Char), cells[column].Attr};
      continue;
    }
    char bytes[ScreenColumns];
    std::transform(cells.begin(), cells.end(), bytes, [](const Cell& cell) { return static_cast<char>(cell.Char); });
    ComposeAsciiRow(std::string_view(bytes, ScreenColumns), cells.data(), frame.Cells[row]);
  }
  frame.CursorRow = screen.Active.Top + screen.CursorRow - 2;
  frame.CursorColumn = screen.Active.Left + screen.CursorColumn - 2;
}

void ComposeLines(const std::vector<std::string>& lines, bool utf8, int rows, int columns, Frame& frame) {
  frame.Rows = std::min(rows, ScreenRows);
  frame.Columns = std::min(columns, ScreenColumns);
  frame.Composed = ~0u;
  for (auto& row : frame.Cells) row.fill(TerminalCell{});
  const Cell plain[ScreenColumns]{};
  frame.CursorRow = 0;
  frame.CursorColumn = 0;
  for (size_t row = 0; row < lines.size() && row < static_cast<size_t>(frame.Rows); ++row) {
    const std::string_view line = std::string_view(lines[row]).substr(0, frame.Columns);
    frame.CursorRow = static_cast<int>(row);
    // The cursor rests just after the line's text, kept inside the frame: a full 80-column line
    // leaves it at column 79.
    frame.CursorColumn = std::min(static_cast<int>(line.size()), frame.Columns - 1);
    if (utf8) {
      for (size_t column = 0; column < line.size(); ++column)
        frame.Cells[row][column] = {Cp437Glyph(static_cast<uint8_t>(line[column])), Cell{}.Attr};
    } else {
      ComposeAsciiRow(line, plain, frame.Cells[row]);
    }
  }
}
