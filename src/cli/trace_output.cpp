#include "cli/trace_output.h"

#include <array>
#include <span>
#include <string_view>

#include "model/method_table.h"
#include "model/sort_methods.h"
#include "pages/step_picture.h"
#include "runtime/output_text.h"
#include "runtime/short_text.h"

namespace {

constexpr ShortText StepHeading = Cp437Text("Lépés");
constexpr ShortText LinesHeading = Cp437Text("Sorok");
constexpr ShortText ComparedHeading = Cp437Text("Összehasonlítás");
constexpr ShortText ExchangedHeading = Cp437Text("Csere");
constexpr ShortText ArrayHeading = Cp437Text("Tömb utána");
constexpr ShortText ComparisonsHeading = Cp437Text("Összeh.");
constexpr ShortText ExchangesHeading = Cp437Text("Cserék");
constexpr ShortText MovedHeading = Cp437Text("Mozgatás");
constexpr ShortText MovesHeading = Cp437Text("Mozg.");
constexpr ShortText StartArray = Cp437Text("Kezdő tömb (N = ");
constexpr ShortText Shuffled = Cp437Text("Az 1..");
constexpr ShortText ShuffledSeed = Cp437Text(" véletlen sorrendben, a kezdőérték (--seed): ");
constexpr char Exchange = '\x1D';  // "↔" in code page 437

std::string Number(int value) { return value == NotSet ? "" : std::to_string(value); }

// The lines a step ran, for people with runs of neighbours as ranges,
// "1-3 5", for other programs each line, "1 2 3 5", which no spreadsheet
// takes for a date.
std::string LinesText(uint16_t lines, bool ranges) {
  std::string text;
  for (int line = 1; line <= MaxAlgorithmLines; ++line) {
    if ((lines & Lines(line)) == 0) continue;
    int last = line;
    while (ranges && last < MaxAlgorithmLines && (lines & Lines(last + 1)) != 0) ++last;
    if (!text.empty()) text += ' ';
    text += std::to_string(line);
    if (last > line) text += '-' + std::to_string(last);
    line = last;
  }
  return text;
}

std::string ArrayText(const StepValues& values, int n) {
  std::string text;
  for (int value : std::span(values).first(static_cast<size_t>(n))) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  return text;
}

bool HasThird(const StepRecord& record) { return !AlgorithmTextOf(record.Method).ThirdVariable.empty(); }

bool Moves(const StepRecord& record) { return MethodOf(record.Method).Rearranges == Rearranging::Moves; }

TextRow Header(const StepRecord& record) {
  TextRow header = {std::string(StepHeading.View()), std::string(LinesHeading.View()), "i", "j"};
  if (HasThird(record)) header.emplace_back(AlgorithmTextOf(record.Method).ThirdVariable);
  const bool moves = Moves(record);
  for (const ShortText& heading : {ComparedHeading, moves ? MovedHeading : ExchangedHeading, ArrayHeading,
                                   ComparisonsHeading, moves ? MovesHeading : ExchangesHeading})
    header.emplace_back(heading.View());
  return header;
}

// A step's moves in their order, as the text writes them, "y:=A[2]
// A[2]:=A[1]".
std::string MovesText(const SortStep& step) {
  std::string text;
  for (const StepMove& move : step.Moves) text += (text.empty() ? "" : " ") + MoveText(move);
  return text;
}

// What a step's comparison led to, by positions alone, so that a
// worksheet's row fits the page: "1↔3" of an exchange, "2:=1 1:=y" of the
// moves. What the step set aside in y before it stands in the y column.
std::string ChangedText(const SortStep& step) {
  if (step.Exchanged()) return std::to_string(step.Exchange.First) + Exchange + std::to_string(step.Exchange.Second);
  const auto place = [](int position) { return position == HeldPlace ? std::string("y") : std::to_string(position); };
  std::string text;
  for (auto move = step.Moves.begin() + step.MovesBefore; move != step.Moves.end(); ++move)
    text += (text.empty() ? "" : " ") + place(move->To) + ":=" + place(move->From);
  return text;
}

// What the method rearranged up to the step: its exchanges, or its moves.
long Rearranged(const StepRecord& record, const SortCounts& counts) {
  return Moves(record) ? counts.Moves : counts.Exchanges;
}

std::string Flag(bool yes) { return yes ? "1" : "0"; }

// The CSV's columns, "third" standing for the method's m, cs or y; those
// of exchanges give way to the moves' for a method that moves.
enum class ColumnOf : uint8_t { Every, Exchanging, Moving };
struct CsvColumn {
  std::string_view Token;
  ShortText Name;
  ColumnOf Of = ColumnOf::Every;
};
constexpr std::array<CsvColumn, 18> CsvColumns = {{
    {"step", Cp437Text("Lépés")},
    {"lines", Cp437Text("Sorok")},
    {"i", Cp437Text("i")},
    {"j", Cp437Text("j")},
    {"third", {}},
    {"first", Cp437Text("Első")},
    {"second", Cp437Text("Második")},
    {"first_value", Cp437Text("Első értéke")},
    {"second_value", Cp437Text("Második értéke")},
    {"greater", Cp437Text("Nagyobb")},
    {"exchanged", Cp437Text("Csere"), ColumnOf::Exchanging},
    {"exchanged_first", Cp437Text("Cserélt első"), ColumnOf::Exchanging},
    {"exchanged_second", Cp437Text("Cserélt második"), ColumnOf::Exchanging},
    {"moved", Cp437Text("Mozgatás"), ColumnOf::Moving},
    {"array", Cp437Text("Tömb utána")},
    {"comparisons", Cp437Text("Összehasonlítások")},
    {"exchanges", Cp437Text("Cserék"), ColumnOf::Exchanging},
    {"moves", Cp437Text("Mozgatások"), ColumnOf::Moving},
}};

// The columns of the record's method, in their order.
std::vector<CsvColumn> ColumnsOf(const StepRecord& record) {
  const ColumnOf other = Moves(record) ? ColumnOf::Exchanging : ColumnOf::Moving;
  std::vector<CsvColumn> columns;
  for (const CsvColumn& column : CsvColumns)
    if (column.Of != other && (column.Token != "third" || HasThird(record))) columns.push_back(column);
  return columns;
}

// A step's field in a column; the start's, before any step, has only the
// array and the counts.
std::string FieldOf(std::string_view token, const StepRecord& record, size_t place) {
  if (place == 0) {
    if (token == "step") return "0";
    if (token == "array") return ArrayText(record.Start, record.Size);
    if (token == "comparisons" || token == "exchanges" || token == "moves") return "0";
    return "";
  }
  const RecordedStep& kept = record.Steps[place - 1];
  const SortStep& step = kept.Step;
  if (token == "step") return std::to_string(place);
  if (token == "lines") return LinesText(step.Lines, false);
  if (token == "i") return Number(step.Asked.I);
  if (token == "j") return Number(step.Asked.J);
  if (token == "third") return Number(step.Asked.Third);
  if (token == "first") return std::to_string(step.First);
  if (token == "second") return step.Second == HeldPlace ? PlaceName(HeldPlace) : std::to_string(step.Second);
  if (token == "first_value") return std::to_string(step.FirstValue);
  if (token == "second_value") return std::to_string(step.SecondValue);
  if (token == "greater") return Flag(step.Greater);
  if (token == "exchanged") return Flag(step.Exchanged());
  if (token == "exchanged_first") return step.Exchanged() ? std::to_string(step.Exchange.First) : "";
  if (token == "exchanged_second") return step.Exchanged() ? std::to_string(step.Exchange.Second) : "";
  if (token == "moved") return MovesText(step);
  if (token == "array") return ArrayText(kept.Values, record.Size);
  if (token == "comparisons") return std::to_string(kept.Counts.Comparisons);
  if (token == "exchanges") return std::to_string(kept.Counts.Exchanges);
  return std::to_string(kept.Counts.Moves);
}

}  // namespace

std::vector<TextRow> TraceRows(const StepRecord& record) {
  const bool third = HasThird(record);
  std::vector<TextRow> rows = {Header(record)};
  TextRow start = {"0", "", "", ""};
  if (third) start.emplace_back();
  start.insert(start.end(), {"", "", ArrayText(record.Start, record.Size), "0", "0"});
  rows.push_back(start);
  for (size_t s = 0; s < record.Steps.size(); ++s) {
    const RecordedStep& kept = record.Steps[s];
    const SortStep& step = kept.Step;
    TextRow row = {std::to_string(s + 1), LinesText(step.Lines, true), Number(step.Asked.I), Number(step.Asked.J)};
    if (third) row.push_back(Number(step.Asked.Third));
    // y by name alone: the y column gives its value, and a worksheet's row
    // must fit the page.
    row.insert(row.end(), {ComparisonText(step, false), ChangedText(step), ArrayText(kept.Values, record.Size),
                           std::to_string(kept.Counts.Comparisons), std::to_string(Rearranged(record, kept.Counts))});
    rows.push_back(row);
  }
  return rows;
}

std::string TraceSides(const StepRecord& record) { return HasThird(record) ? "><>>><<<>>" : "><>><<<>>"; }

std::vector<std::string> StartLines(const StepRecord& record, std::optional<uint32_t> seed) {
  std::vector<std::string> lines = {std::string(StartArray.View()) + std::to_string(record.Size) +
                                    "): " + ArrayText(record.Start, record.Size)};
  if (seed)
    lines.push_back(std::string(Shuffled.View()) + std::to_string(record.Size) + std::string(ShuffledSeed.View()) +
                    std::to_string(*seed));
  return lines;
}

std::vector<std::string> NumberedText(MethodId method) {
  const AlgorithmText& text = AlgorithmTextOf(method);
  std::vector<std::string> lines;
  for (int line = 1; line <= text.LineCount; ++line)
    lines.push_back(std::to_string(line) + "  " + std::string(text.Lines[line - 1].View()));
  return lines;
}

void WriteTraceText(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out) {
  out << OutputText(MethodName(record.Method), utf8) << "\n\n";
  for (const std::string& line : StartLines(record, seed)) out << OutputText(line, utf8) << '\n';
  out << '\n';
  for (const std::string& line : NumberedText(record.Method)) out << OutputText(line, utf8) << '\n';
  out << '\n';
  for (const std::string& line : AlignedColumns(TraceRows(record), TraceSides(record), utf8)) out << line << '\n';
}

void WriteTraceCsv(const StepRecord& record, const CsvForm& form, std::ostream& out) {
  const std::string_view third = AlgorithmTextOf(record.Method).ThirdVariable;
  const std::vector<CsvColumn> columns = ColumnsOf(record);
  WriteCsvStart(form, out);
  std::vector<std::string> header;
  for (const CsvColumn& column : columns)
    header.push_back(column.Token == "third" ? std::string(third) : CsvName(column.Token, column.Name.View(), form));
  WriteCsvLine(header, form, out);
  for (size_t place = 0; place <= record.Steps.size(); ++place) {
    std::vector<std::string> fields;
    for (const CsvColumn& column : columns) fields.push_back(FieldOf(column.Token, record, place));
    WriteCsvLine(fields, form, out);
  }
}
