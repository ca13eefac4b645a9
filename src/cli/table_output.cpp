#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/short_text.h"
#include "console/shown_text.h"
#include "menu/menu_tables.h"
#include "model/sort_methods.h"
#include "workbench/comparison_page.h"

namespace {

constexpr std::array<std::string_view, MethodCount> MethodTokens = {
    "simple-exchange", "minimum-selection", "bubble", "improved-bubble", "insertion",
};

// TableFillNames and the filling menu both list the fills in TableFill's order.
std::string_view FillToken(TableFill fill) { return TableFillNames[static_cast<size_t>(fill)].Name; }
std::string_view FillMenuText(TableFill fill) { return FillMenu.Items[static_cast<size_t>(fill)].Text.View(); }

constexpr ShortText ElementsAndSeed = Cp437Text(" elem, a véletlen számok kezdôértéke (--seed): ");
// Short enough that a table of every fill is 73 characters wide.
constexpr std::array<ShortText, 5> Headings = {
    Cp437Text("Föltöltés"), Cp437Text("Módszer"),  Cp437Text("Összehasonlítás"),
    Cp437Text("Csere"),     Cp437Text("Idô (µs)"),
};
// The names read left-aligned, the numbers right-aligned.
constexpr std::array<bool, 5> AlignLeft = {true, true, false, false, false};
constexpr std::string_view ColumnGap = "  ";

using TextRow = std::array<std::string, 5>;

// Characters, not bytes: a cell is already UTF-8 or ASCII stand-ins here.
size_t Width(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The cells come as code page 437 and are aligned once shown, since a
// stand-in may be longer than its glyph.
std::vector<std::string> Aligned(const std::vector<TextRow>& rows, bool utf8) {
  std::vector<TextRow> shown;
  for (const TextRow& row : rows) {
    TextRow& cells = shown.emplace_back();
    for (size_t c = 0; c < row.size(); ++c) cells[c] = ShownText(row[c], utf8);
  }
  std::array<size_t, 5> widths{};
  for (const TextRow& row : shown)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  std::vector<std::string> lines;
  for (const TextRow& row : shown) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - Width(row[c]), ' ');
      if (c > 0) line += ColumnGap;
      line += AlignLeft[c] ? row[c] + padding : padding + row[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void WriteTableCsv(const std::vector<TableRow>& rows, int size, std::ostream& out) {
  out << "fill,method,size,comparisons,exchanges,time_us\n";
  for (const TableRow& row : rows) {
    out << FillToken(row.Fill) << ',' << MethodTokens[row.Method - 1] << ',' << size << ','
        << row.Measure.Counts.Comparisons << ',' << row.Measure.Counts.Exchanges << ','
        << MicrosecondsText(row.Measure.Microseconds, '.') << '\n';
  }
}

void WriteTableText(const std::vector<TableRow>& rows, int size, uint32_t seed, bool utf8, std::ostream& out) {
  std::vector<TextRow> table;
  TextRow& header = table.emplace_back();
  for (size_t c = 0; c < header.size(); ++c) header[c] = Headings[c].View();
  for (const TableRow& row : rows) {
    table.push_back({std::string(FillMenuText(row.Fill)), std::string(MethodName(row.Method)),
                     std::to_string(row.Measure.Counts.Comparisons), std::to_string(row.Measure.Counts.Exchanges),
                     MicrosecondsText(row.Measure.Microseconds)});
  }
  const std::string heading =
      std::string(ComparisonTitle.View()) + std::to_string(size) + std::string(ElementsAndSeed.View()) + std::to_string(seed);
  out << ShownText(heading, utf8) << "\n\n";
  for (const std::string& line : Aligned(table, utf8)) out << line << '\n';
}
