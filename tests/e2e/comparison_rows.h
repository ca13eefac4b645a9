#pragma once

#include <string>
#include <vector>

#include "pty_terminal.h"
#include "support/text_match.h"

// A row of the comparison page's table as the screen shows it: the method's
// name, its comparisons and its moves.
struct ComparedMethod {
  int Row;
  std::string Name;
  std::string Comparisons;
  std::string Moves;
};

// The table's rows from the one under its heading down to the first row
// that is not one, in the order the page lists the methods.
inline std::vector<ComparedMethod> ComparedMethods(const PtyTerminal& terminal) {
  std::vector<ComparedMethod> methods;
  for (int row = 4; row < terminal.Rows(); ++row) {
    const auto m = MatchWhole(terminal.Text(row, 3, 76), "(\\S.*?) +([0-9]+) +([0-9]+) .*");
    if (!m) break;
    methods.push_back({row, (*m)[1], (*m)[2], (*m)[3]});
  }
  return methods;
}

// The first row that holds the text, or 0.
inline int RowHolding(const PtyTerminal& terminal, const std::string& text) {
  for (int row = 1; row <= terminal.Rows(); ++row)
    if (terminal.Row(row).find(text) != std::string::npos) return row;
  return 0;
}

// The column where the text first starts in the row, counted in cells from
// 1, or 0.
inline int ColumnOf(const PtyTerminal& terminal, int row, const std::string& text) {
  const std::string shown = terminal.Row(row);
  const size_t at = shown.find(text);
  if (at == std::string::npos) return 0;
  int column = 1;
  for (size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80;
  return column;
}
