#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/method_table.h"
#include "pages/comparison_page.h"
#include "runtime/decimal_text.h"
#include "runtime/short_text.h"
#include "runtime/shown_text.h"

namespace {

constexpr ShortText ElementsAndSeed = Cp437Text(" elem, a véletlen számok kezdőértéke (--seed): ");
// Short enough that a table of every fill is 79 characters wide.
constexpr std::array<ShortText, 6> Headings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),  Cp437Text("Összehasonlítás"),
    Cp437Text("Csere"),     Cp437Text("Idő (µs)"), Cp437Text("±%"),
};
constexpr ShortText GrowthTitle = Cp437Text("Hányszorosára nőtt az előző mérethez képest:");
constexpr std::array<ShortText, 6> GrowthHeadings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"), Cp437Text("Méret"),
    Cp437Text("Összehasonlítás"), Cp437Text("Csere"), Cp437Text("Idő"),
};
constexpr std::string_view SizeStep = "-";  // "100-200": from one size to the next
constexpr std::string_view ColumnGap = "  ";

using TextRow = std::vector<std::string>;

// Characters, not bytes: a cell is already UTF-8 or ASCII stand-ins here.
size_t Width(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TextRow HeaderOf(const std::array<ShortText, 6>& headings) {
  TextRow header;
  for (const ShortText& heading : headings) header.emplace_back(heading.View());
  return header;
}

// The cells come as code page 437 and are aligned once shown, since a
// stand-in may be longer than its glyph. The columns before firstRight read
// left-aligned, the numbers from there on right-aligned.
std::vector<std::string> Aligned(const std::vector<TextRow>& rows, size_t firstRight, bool utf8) {
  std::vector<TextRow> shown;
  for (const TextRow& row : rows) {
    TextRow& cells = shown.emplace_back();
    for (const std::string& cell : row) cells.push_back(ShownText(cell, utf8));
  }
  std::vector<size_t> widths(shown.front().size());
  for (const TextRow& row : shown)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  std::vector<std::string> lines;
  for (const TextRow& row : shown) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - Width(row[c]), ' ');
      if (c > 0) line += ColumnGap;
      line += c < firstRight ? row[c] + padding : padding + row[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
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
  out << ShownText(heading, utf8) << "\n\n";
  for (const std::string& line : Aligned(table, 2, utf8)) out << line << '\n';
}

}  // namespace

std::string GrowthText(double from, double to) {
  if (from <= 0) return "-";
  return DecimalText(to / from, 2);
}

std::string TimeGrowthText(const MethodFigures& from, const MethodFigures& to) {
  if (from.Microseconds < RatioFloorMicroseconds || to.Microseconds < RatioFloorMicroseconds) return "-";
  const double ratio = to.Microseconds / from.Microseconds;
  // Relative spreads add up in a quotient, to first order.
  const double spread = ratio * (from.SpreadPercent + to.SpreadPercent) / 100;
  return DecimalText(ratio, 2) + " " + PlusMinus + DecimalText(spread, 2);
}

void WriteTableCsv(const std::vector<TableRow>& rows, uint32_t seed, std::ostream& out) {
  out << "fill,method,size,comparisons,exchanges,time_us,spread_pct,seed\n";
  for (const TableRow& row : rows) {
    out << FillOf(row.Fill).Token << ',' << MethodOf(row.Method).Token << ',' << row.Size << ','
        << row.Measure.Counts.Comparisons << ',' << row.Measure.Counts.Exchanges << ','
        << MicrosecondsFigure(row.Measure.Microseconds) << ',' << PercentText(row.Measure.SpreadPercent, '.')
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
                      TimeGrowthText(before.Measure, row.Measure)});
  }
  out << '\n' << ShownText(GrowthTitle.View(), utf8) << "\n\n";
  for (const std::string& line : Aligned(growth, 3, utf8)) out << line << '\n';
}
