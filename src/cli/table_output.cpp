#include "cli/table_output.h"

#include <algorithm>
#include <cmath>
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
// Short enough that a table of every fill is 79 characters wide.
constexpr std::array<ShortText, 6> Headings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),  Cp437Text("Összehasonlítás"),
    Cp437Text("Csere"),     Cp437Text("Idô (µs)"), Cp437Text("±%"),
};
constexpr ShortText GrowthTitle = Cp437Text("Hányszorosára nôtt az elôzô mérethez képest:");
constexpr std::array<ShortText, 6> GrowthHeadings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"), Cp437Text("Méret"),
    Cp437Text("Összehasonlítás"), Cp437Text("Csere"), Cp437Text("Idô"),
};
constexpr std::string_view SizeStep = "-";  // "100-200": from one size to the next
constexpr std::string_view ColumnGap = "  ";

// Cells and texts are code page 437 bytes, one screen cell each, so widths
// are counted before the bytes become UTF-8.
using TextRow = std::vector<std::string>;

TextRow HeaderOf(const std::array<ShortText, 6>& headings) {
  TextRow header;
  for (const ShortText& heading : headings) header.emplace_back(heading.View());
  return header;
}

// The columns before firstRight read left-aligned, the numbers from there
// on right-aligned.
std::vector<std::string> Aligned(const std::vector<TextRow>& rows, size_t firstRight) {
  std::vector<size_t> widths(rows.front().size());
  for (const TextRow& row : rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  std::vector<std::string> lines;
  for (const TextRow& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - row[c].size(), ' ');
      if (c > 0) line += ColumnGap;
      line += c < firstRight ? row[c] + padding : padding + row[c];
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

// The rows of one size: as many as there are rows before the size changes.
size_t RowsPerSize(const std::vector<TableRow>& rows) {
  size_t count = 0;
  while (count < rows.size() && rows[count].Size == rows.front().Size) ++count;
  return count;
}

void WriteBlock(std::vector<TableRow>::const_iterator first, std::vector<TableRow>::const_iterator last,
                uint32_t seed, bool utf8, std::ostream& out) {
  std::vector<TextRow> table = {HeaderOf(Headings)};
  for (auto row = first; row != last; ++row) {
    table.push_back({std::string(FillOf(row->Fill).MenuText.View()), std::string(MethodName(row->Method)),
                     std::to_string(row->Measure.Counts.Comparisons), std::to_string(row->Measure.Counts.Exchanges),
                     MicrosecondsText(row->Measure.Microseconds), PercentText(row->Measure.SpreadPercent)});
  }
  const std::string heading = std::string(ComparisonTitle.View()) + std::to_string(first->Size) +
                              std::string(ElementsAndSeed.View()) + std::to_string(seed);
  out << Shown(heading, utf8) << "\n\n";
  for (const std::string& line : Aligned(table, 2)) out << Shown(line, utf8) << '\n';
}

}  // namespace

std::string GrowthText(double from, double to) {
  if (from <= 0) return "-";
  const long long hundredths = std::llround(to / from * 100);
  const long long cents = hundredths % 100;
  return std::to_string(hundredths / 100) + ',' + (cents < 10 ? "0" : "") + std::to_string(cents);
}

void WriteTableCsv(const std::vector<TableRow>& rows, uint32_t seed, std::ostream& out) {
  out << "fill,method,size,comparisons,exchanges,time_us,spread_pct,seed\n";
  for (const TableRow& row : rows) {
    out << FillOf(row.Fill).Token << ',' << MethodOf(row.Method).Token << ',' << row.Size << ','
        << row.Measure.Counts.Comparisons << ',' << row.Measure.Counts.Exchanges << ','
        << MicrosecondsText(row.Measure.Microseconds, '.') << ',' << PercentText(row.Measure.SpreadPercent, '.')
        << ',' << seed << '\n';
  }
}

void WriteTableText(const std::vector<TableRow>& rows, uint32_t seed, bool utf8, std::ostream& out) {
  if (rows.empty()) return;
  const size_t perSize = RowsPerSize(rows);
  for (size_t start = 0; start < rows.size(); start += perSize) {
    if (start > 0) out << '\n';
    WriteBlock(rows.begin() + static_cast<long>(start), rows.begin() + static_cast<long>(start + perSize), seed, utf8,
               out);
  }
  if (perSize == rows.size()) return;

  std::vector<TextRow> growth = {HeaderOf(GrowthHeadings)};
  for (size_t i = perSize; i < rows.size(); ++i) {
    const TableRow& before = rows[i - perSize];
    const TableRow& row = rows[i];
    growth.push_back({std::string(FillOf(row.Fill).MenuText.View()), std::string(MethodName(row.Method)),
                      std::to_string(before.Size) + std::string(SizeStep) + std::to_string(row.Size),
                      GrowthText(before.Measure.Counts.Comparisons, row.Measure.Counts.Comparisons),
                      GrowthText(before.Measure.Counts.Exchanges, row.Measure.Counts.Exchanges),
                      GrowthText(before.Measure.Microseconds, row.Measure.Microseconds)});
  }
  out << '\n' << Shown(GrowthTitle.View(), utf8) << "\n\n";
  for (const std::string& line : Aligned(growth, 3)) out << Shown(line, utf8) << '\n';
}
