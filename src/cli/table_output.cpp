#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/short_text.h"
#include "console/utf8.h"
#include "terminal/terminal_glyph.h"
#include "model/method_table.h"
#include "workbench/comparison_page.h"

namespace {

constexpr ShortText ElementsAndSeed = Cp437Text(" elem, a véletlen számok kezdôértéke (--seed): ");
// Short enough that a table of every fill is 73 characters wide.
constexpr std::array<ShortText, 5> Headings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),  Cp437Text("Összehasonlítás"),
    Cp437Text("Csere"),     Cp437Text("Idô (µs)"),
};
// The names read left-aligned, the numbers right-aligned.
constexpr std::array<bool, 5> AlignLeft = {true, true, false, false, false};
constexpr std::string_view ColumnGap = "  ";

// Cells and texts are code page 437 bytes, one screen cell each, so widths
// are counted before the bytes become UTF-8.
using TextRow = std::array<std::string, 5>;

std::vector<std::string> Aligned(const std::vector<TextRow>& rows) {
  std::array<size_t, 5> widths{};
  for (const TextRow& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  std::vector<std::string> lines;
  for (const TextRow& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - row[c].size(), ' ');
      if (c > 0) line += ColumnGap;
      line += AlignLeft[c] ? row[c] + padding : padding + row[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

std::string Shown(std::string_view cp437, bool utf8) {
  std::string text;
  for (char byte : cp437) AppendUtf8(text, TerminalGlyph(static_cast<uint8_t>(byte), utf8));
  return text;
}

}  // namespace

void WriteTableCsv(const std::vector<TableRow>& rows, int size, std::ostream& out) {
  out << "fill,method,size,comparisons,exchanges,time_us\n";
  for (const TableRow& row : rows) {
    out << FillOf(row.Fill).Token << ',' << MethodOf(row.Method).Token << ',' << size << ','
        << row.Measure.Counts.Comparisons << ',' << row.Measure.Counts.Exchanges << ','
        << MicrosecondsText(row.Measure.Microseconds, '.') << '\n';
  }
}

void WriteTableText(const std::vector<TableRow>& rows, int size, uint32_t seed, bool utf8, std::ostream& out) {
  std::vector<TextRow> table;
  TextRow& header = table.emplace_back();
  for (size_t c = 0; c < header.size(); ++c) header[c] = Headings[c].View();
  for (const TableRow& row : rows) {
    table.push_back({std::string(FillOf(row.Fill).MenuText.View()), std::string(MethodName(row.Method)),
                     std::to_string(row.Measure.Counts.Comparisons), std::to_string(row.Measure.Counts.Exchanges),
                     MicrosecondsText(row.Measure.Microseconds)});
  }
  const std::string heading =
      std::string(ComparisonTitle.View()) + std::to_string(size) + std::string(ElementsAndSeed.View()) + std::to_string(seed);
  out << Shown(heading, utf8) << "\n\n";
  for (const std::string& line : Aligned(table)) out << Shown(line, utf8) << '\n';
}
