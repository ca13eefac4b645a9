/*
 * Turns the measured rows of the table command into output. WriteTableCsv writes one CSV line per
 * row under a header built from two parallel arrays. WriteTableText cuts the rows into blocks of
 * one size each and prints every block as an aligned table with its own heading. When there is
 * more than one size, it adds a table of how each fill and method grew from one size to the next.
 * Both the blocks and the growth pairs are found by fixed offsets, so the rows must come size by
 * size, with the same fills and methods in the same order.
 */
#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/aligned_columns.h"
#include "model/method_table.h"
#include "pages/comparison_page.h"
#include "runtime/decimal_text.h"
#include "runtime/output_text.h"
#include "runtime/short_text.h"

namespace {

constexpr ShortText ElementsAndSeed = Cp437Text(" elem, a véletlen számok kezdőértéke (--seed): ");
// Short enough that a table of every fill is at most 80 characters wide,
// with the longest names: comparisons and moves abbreviated as the trace
// has them. Methods that exchange and methods that move compare alike by
// their moves, an exchange three, as the comparison page has them; the
// note under the table says so.
constexpr std::array<ShortText, 6> Headings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),  Cp437Text("Összeh."),
    Cp437Text("Mozg."),     Cp437Text("Idő (µs)"), Cp437Text("±%"),
};
constexpr ShortText MovesNote = Cp437Text("Összeh.: összehasonlítás, Mozg.: mozgatás, egy csere három mozgatás.");
constexpr ShortText GrowthTitle = Cp437Text("Hányszorosára nőtt az előző mérethez képest:");
constexpr std::array<ShortText, 6> GrowthHeadings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"), Cp437Text("Méret"),
    Cp437Text("Összeh."), Cp437Text("Mozg."), Cp437Text("Idő"),
};
// CsvTokens and CsvNames are read together by index, so entry c of each names the same column;
// both must keep nine entries, in the order of the fields WriteTableCsv writes for each row.
constexpr std::array<std::string_view, 9> CsvTokens = {
    "fill", "method", "size", "comparisons", "exchanges", "moves", "time_us", "spread_pct", "seed",
};
constexpr std::array<ShortText, 9> CsvNames = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),    Cp437Text("Méret"),
    Cp437Text("Összehasonlítás"), Cp437Text("Csere"), Cp437Text("Mozgatás"),
    Cp437Text("Idő (µs)"),  Cp437Text("Szórás (%)"), Cp437Text("Kezdőérték"),
};
constexpr std::string_view SizeStep = "-";  // "100-200": from one size to the next

TextRow HeaderOf(const std::array<ShortText, 6>& headings) {
  TextRow header;
  for (const ShortText& heading : headings) header.emplace_back(heading.View());
  return header;
}

// The rows of one size: as many as there are rows before the size changes.
size_t RowsPerSize(const std::vector<TableRow>& rows) {
  // Counts the leading rows that share the first row's size: sizes 100,100,100,200,200,200 give 3.
  // An empty vector gives 0 without front() being read.
  size_t count = 0;
  while (count < rows.size() && rows[count].Size == rows.front().Size) ++count;
  return count;
}

// Writes one size's rows [first, last): a heading with the size and the seed, the aligned table
// and the note on moves. The size is read from the first row, so the range must not be empty.
void WriteBlock(std::vector<TableRow>::const_iterator first, std::vector<TableRow>::const_iterator last,
                uint32_t seed, bool utf8, std::ostream& out) {
  std::vector<TextRow> table = {HeaderOf(Headings)};
  for (auto row = first; row != last; ++row) {
    table.push_back({std::string(FillOf(row->Fill).MenuText.View()), std::string(MethodName(row->Method)),
                     std::to_string(row->Measure.Counts.Comparisons), std::to_string(row->Measure.Counts.Moves),
                     MicrosecondsText(row->Measure.Microseconds), PercentText(row->Measure.SpreadPercent)});
  }
  const std::string heading = std::string(ComparisonTitle.View()) + std::to_string(first->Size) +
                              std::string(ElementsAndSeed.View()) + std::to_string(seed);
  out << OutputText(heading, utf8) << "\n\n";
  // One letter per column: the fill and method names align left and the four numbers align right.
  for (const std::string& line : AlignedColumns(table, "<<>>>>", utf8)) out << line << '\n';
  out << '\n' << OutputText(MovesNote.View(), utf8) << '\n';
}

}  // namespace

std::string GrowthText(double from, double to) {
  // A zero count before gives no ratio; otherwise, for example, 100 then 402 comparisons give
  // 4.02, to two decimals.
  if (from <= 0) return "-";
  return DecimalText(to / from, 2);
}

std::string TimeGrowthText(const MethodFigures& from, const MethodFigures& to) {
  if (from.Microseconds < RatioFloorMicroseconds || to.Microseconds < RatioFloorMicroseconds) return "-";
  // For example, 100 µs at 2% and then 400 µs at 1% give a ratio of 4 and a spread of 4 × (2 + 1)
  // / 100 = 0.12, written as ratio, blank, PlusMinus, spread.
  const double ratio = to.Microseconds / from.Microseconds;
  // Relative spreads add up in a quotient, to first order.
  const double spread = ratio * (from.SpreadPercent + to.SpreadPercent) / 100;
  return DecimalText(ratio, 2) + " " + PlusMinus + DecimalText(spread, 2);
}

void WriteTableCsv(const std::vector<TableRow>& rows, uint32_t seed, const CsvForm& form, std::ostream& out) {
  WriteCsvStart(form, out);
  std::vector<std::string> header;
  for (size_t c = 0; c < CsvTokens.size(); ++c) header.push_back(CsvName(CsvTokens[c], CsvNames[c].View(), form));
  WriteCsvLine(header, form, out);
  for (const TableRow& row : rows) {
    const FillEntry& fill = FillOf(row.Fill);
    const MethodEntry& method = MethodOf(row.Method);
    // The time and the spread are first made with a decimal point and then passed through
    // CsvDecimal with the form, so the form decides the decimal sign in the output.
    WriteCsvLine({CsvName(fill.Token, fill.MenuText.View(), form), CsvName(method.Token, method.MenuText.View(), form),
                  std::to_string(row.Size), std::to_string(row.Measure.Counts.Comparisons),
                  std::to_string(row.Measure.Counts.Exchanges), std::to_string(row.Measure.Counts.Moves),
                  CsvDecimal(MicrosecondsFigure(row.Measure.Microseconds), form),
                  CsvDecimal(PercentText(row.Measure.SpreadPercent, '.'), form), std::to_string(seed)},
                 form, out);
  }
}

void WriteTableText(const std::vector<TableRow>& rows, uint32_t seed, bool utf8, std::ostream& out) {
  if (rows.empty()) return;
  // Every size is taken to have as many rows as the first, so the blocks start at multiples of
  // perSize.
  const size_t perSize = RowsPerSize(rows);
  for (size_t start = 0; start < rows.size(); start += perSize) {
    if (start > 0) out << '\n';
    WriteBlock(rows.begin() + static_cast<long>(start), rows.begin() + static_cast<long>(start + perSize), seed, utf8,
               out);
  }
  // A single size leaves no growth table.
  if (perSize == rows.size()) return;

  std::vector<TextRow> growth = {HeaderOf(GrowthHeadings)};
  for (size_t i = perSize; i < rows.size(); ++i) {
    // The row perSize places earlier holds the same fill and method at the previous size: with 3
    // rows per size, row 3 is compared with row 0, and row 5 with row 2.
    const TableRow& before = rows[i - perSize];
    const TableRow& row = rows[i];
    growth.push_back({std::string(FillOf(row.Fill).MenuText.View()), std::string(MethodName(row.Method)),
                      std::to_string(before.Size) + std::string(SizeStep) + std::to_string(row.Size),
                      GrowthText(before.Measure.Counts.Comparisons, row.Measure.Counts.Comparisons),
                      GrowthText(before.Measure.Counts.Moves, row.Measure.Counts.Moves),
                      TimeGrowthText(before.Measure, row.Measure)});
  }
  out << '\n' << OutputText(GrowthTitle.View(), utf8) << "\n\n";
  for (const std::string& line : AlignedColumns(growth, "<<<>>>", utf8)) out << line << '\n';
}
