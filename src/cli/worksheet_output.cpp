/*
 * Writes a worksheet and its answer key for one recorded sort run. TraceRows is built once. The
 * pupils' page prints a copy from Blanked, whose step rows are overwritten from the first blanked
 * column to the end. After a form feed, the key prints the rows unchanged under the same start
 * lines. All text goes through OutputText with the one utf8 flag, and blank widths are measured on
 * that output, so both pages align alike.
 */
#include "cli/worksheet_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/aligned_columns.h"
#include "cli/trace_output.h"
#include "model/method_table.h"
#include "pages/step_picture.h"
#include "runtime/output_text.h"
#include "runtime/short_text.h"
#include "runtime/wrapped_text.h"

namespace {

constexpr ShortText SheetTitle = Cp437Text("Feladatlap: ");
constexpr ShortText NameLine = Cp437Text("Név: ");
constexpr ShortText Task =
    Cp437Text("Minden lépéshez írd be az összehasonlítás eredményét (> vagy ≤), a cserét (ha volt), "
              "a tömböt a lépés után, és hogy eddig hány összehasonlítás és csere volt!");
constexpr ShortText MovingTask =
    Cp437Text("Minden lépéshez írd be az összehasonlítás relációjelét (például > vagy ≤), a mozgatásokat, "
              "a tömböt a lépés után, és hogy eddig hány összehasonlítás és mozgatás volt! "
              "Egy elem minden beírása egy mozgatás, y-ba és B-be is.");
constexpr ShortText FullTask =
    Cp437Text("Töltsd ki minden lépés után a tömböt, az összehasonlítások és a cserék számát!");
constexpr ShortText FullMovingTask =
    Cp437Text("Töltsd ki minden lépés után a tömböt, az összehasonlítások és a mozgatások számát!");
constexpr ShortText RelationBlank = Cp437Text(" __ ");
constexpr ShortText KeyTitle = Cp437Text("Megoldás: ");
// NameBlank is the count of underscores after the name label; SheetWidth is where the heading ends
// and where the task wraps.
constexpr size_t NameBlank = 24;
constexpr size_t SheetWidth = 80;

// A comparison with its outcome and the values it saw left out: "A[1] __ A[2]",
// "A[1] __ y".
std::string ComparedBlank(const SortStep& step) {
  return PlaceName(step.First) + std::string(RelationBlank.View()) + PlaceName(step.Second);
}

// What the pupils are asked to write, of a method that exchanges or moves.
std::string_view TaskOf(const StepRecord& record, bool full) {
  // Methods whose table entry says they move elements get the wording that counts moves, including
  // each write into y and B.
  const bool moves = MethodOf(record.Method).Rearranges == Rearranging::Moves;
  if (full) return moves ? FullMovingTask.View() : FullTask.View();
  return moves ? MovingTask.View() : Task.View();
}

// Every step's array and counts and, on the pupils' sheet, its exchange, a
// blank to write on as wide as the column will be in the key, and its
// comparison's outcome; the header and the start stay.
std::vector<TextRow> Blanked(const StepRecord& record, std::vector<TextRow> rows, bool utf8, bool full) {
  // Blanking starts after the header's worth of kept columns. For example, with 7 columns, 3
  // filled in and 2 for the outcome, the pupils' sheet blanks from column 2 and a full sheet from
  // column 4; rows must not be empty.
  const size_t columns = rows.front().size();
  const size_t first = columns - FilledInColumns(record) - (full ? 0 : OutcomeColumns);
  for (size_t c = first; c < columns; ++c) {
    size_t width = 0;
    // The widest shown cell of the column, header included, sets the underscore count, so the
    // blanks take the key's column width.
    for (const TextRow& row : rows) width = std::max(width, ShownWidth(OutputText(row[c], utf8)));
    // Rows 0 and 1 are the header and the start, and row r holds step r-2, so there must be one
    // row per step after them.
    for (size_t r = 2; r < rows.size(); ++r) {
      const SortStep& step = record.Steps[r - 2].Step;
      if (c == first && !full)
        rows[r][c] = ComparedBlank(step);
      else
        rows[r][c] = std::string(width, '_');
    }
  }
  return rows;
}

void WriteStart(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out) {
  for (const std::string& line : StartLines(record, seed)) out << OutputText(line, utf8) << '\n';
  out << '\n';
}

void WriteRows(const StepRecord& record, const std::vector<TextRow>& rows, bool utf8, std::ostream& out) {
  for (const std::string& line : AlignedColumns(rows, TraceSides(record), utf8)) out << line << '\n';
}

}  // namespace

void WriteWorksheet(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, bool full, std::ostream& out) {
  const std::string name = OutputText(MethodName(record.Method), utf8);
  const std::string title = OutputText(SheetTitle.View(), utf8) + name;
  const std::string nameLine = OutputText(NameLine.View(), utf8) + std::string(NameBlank, '_');
  // Places the name line so it ends at SheetWidth: a 30-wide title and the 29-wide name line leave
  // a gap of 21.
  const size_t gap = std::max<size_t>(2, SheetWidth - ShownWidth(title) - ShownWidth(nameLine));
  out << title << std::string(gap, ' ') << nameLine << "\n\n";
  WriteStart(record, seed, utf8, out);
  for (const std::string& line : NumberedText(record.Method)) out << OutputText(line, utf8) << '\n';
  out << '\n';
  for (const std::string& line : WrappedAtBlanks(TaskOf(record, full), SheetWidth))
    out << OutputText(line, utf8) << '\n';
  out << '\n';
  const std::vector<TextRow> rows = TraceRows(record);
  WriteRows(record, Blanked(record, rows, utf8, full), utf8, out);
  out << '\f' << OutputText(KeyTitle.View(), utf8) << name << "\n\n";
  WriteStart(record, seed, utf8, out);
  WriteRows(record, rows, utf8, out);
}
