#include "cli/worksheet_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/aligned_columns.h"
#include "cli/trace_output.h"
#include "model/method_table.h"
#include "runtime/short_text.h"
#include "runtime/shown_text.h"

namespace {

constexpr ShortText SheetTitle = Cp437Text("Feladatlap: ");
constexpr ShortText NameLine = Cp437Text("Név: ");
constexpr ShortText Task =
    Cp437Text("Töltsd ki minden lépés után a tömböt, az összehasonlítások és a cserék számát!");
constexpr ShortText KeyTitle = Cp437Text("Megoldás: ");
constexpr size_t NameBlank = 24;
constexpr size_t SheetWidth = 80;

// Every row's array and counts after the start's, a blank to write on as
// wide as the column will be in the key.
std::vector<TextRow> Blanked(std::vector<TextRow> rows, bool utf8) {
  const size_t first = rows.front().size() - FilledInColumns;
  for (size_t c = first; c < rows.front().size(); ++c) {
    size_t width = 0;
    for (const TextRow& row : rows) width = std::max(width, ShownWidth(ShownText(row[c], utf8)));
    for (size_t r = 2; r < rows.size(); ++r) rows[r][c] = std::string(width, '_');
  }
  return rows;
}

void WriteStart(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out) {
  for (const std::string& line : StartLines(record, seed)) out << ShownText(line, utf8) << '\n';
  out << '\n';
}

void WriteRows(const StepRecord& record, const std::vector<TextRow>& rows, bool utf8, std::ostream& out) {
  for (const std::string& line : AlignedColumns(rows, TraceSides(record), utf8)) out << line << '\n';
}

}  // namespace

void WriteWorksheet(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out) {
  const std::string name = ShownText(MethodOf(record.Method).SortTitle.View(), utf8);
  const std::string title = ShownText(SheetTitle.View(), utf8) + name;
  const std::string nameLine = ShownText(NameLine.View(), utf8) + std::string(NameBlank, '_');
  const size_t gap = std::max<size_t>(2, SheetWidth - ShownWidth(title) - ShownWidth(nameLine));
  out << title << std::string(gap, ' ') << nameLine << "\n\n";
  WriteStart(record, seed, utf8, out);
  for (const std::string& line : NumberedText(record.Method)) out << ShownText(line, utf8) << '\n';
  out << '\n' << ShownText(Task.View(), utf8) << "\n\n";
  const std::vector<TextRow> rows = TraceRows(record);
  WriteRows(record, Blanked(rows, utf8), utf8, out);
  out << '\f' << ShownText(KeyTitle.View(), utf8) << name << "\n\n";
  WriteStart(record, seed, utf8, out);
  WriteRows(record, rows, utf8, out);
}
