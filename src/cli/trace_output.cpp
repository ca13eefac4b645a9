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
constexpr ShortText SecondArrayHeading = Cp437Text("B utána");
constexpr ShortText WaitingHeading = Cp437Text("Vár");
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

// The second array, "." where nothing was written yet.
std::string SecondArrayText(const RecordedStep& kept, int n) {
  std::string text;
  for (int position = 1; position <= n; ++position) {
    if (!text.empty()) text += ' ';
    text += kept.SecondWritten.test(position - 1) ? std::to_string(kept.Second[position - 1]) : ".";
  }
  return text;
}

bool HasThird(const StepRecord& record) { return !AlgorithmTextOf(record.Method).ThirdVariable.empty(); }

bool Moves(const StepRecord& record) { return MethodOf(record.Method).Rearranges == Rearranging::Moves; }

// A relation as other programs read it.
std::string RelationToken(Relation relation) {
  switch (relation) {
    case Relation::Greater: return ">";
    case Relation::AtLeast: return ">=";
    case Relation::AtMost: return "<=";
  }
  return "";
}

// Whether the method asks more than ">" of its comparisons: quick sort,
// whose question is whether an element stays on its side of y.
bool Relates(const StepRecord& record) { return MethodOf(record.Method).Asks == Question::Stays; }

// The parts waiting, the next to split first: "8..9 11..12".
std::string WaitingText(const SortStep& step) {
  std::string text;
  for (auto part = step.Waiting.rbegin(); part != step.Waiting.rend(); ++part) {
    if (!text.empty()) text += ' ';
    text += PartText(*part);
  }
  return text;
}

Parts PartsOf(const StepRecord& record) { return AlgorithmTextOf(record.Method).ByParts; }

TextRow Header(const StepRecord& record) {
  TextRow header = {std::string(StepHeading.View()), std::string(LinesHeading.View()), "i", "j"};
  if (HasThird(record)) header.emplace_back(AlgorithmTextOf(record.Method).ThirdVariable);
  if (PartsOf(record) != Parts::None) header.emplace_back("e..u");
  if (PartsOf(record) == Parts::Splits) header.emplace_back(WaitingHeading.View());
  const bool moves = Moves(record);
  header.emplace_back(ComparedHeading.View());
  header.emplace_back(moves ? MovedHeading.View() : ExchangedHeading.View());
  if (PartsOf(record) == Parts::Merges) header.emplace_back(SecondArrayHeading.View());
  for (const ShortText& heading : {ArrayHeading, ComparisonsHeading, moves ? MovesHeading : ExchangesHeading})
    header.emplace_back(heading.View());
  return header;
}

// What a step's comparison led to, by positions alone, so that a
// worksheet's row fits the page: "1↔3" of an exchange, "2:=1 1:=y" of the
// moves. What the step set aside in y before it stands in the y column.
std::string ChangedText(const SortStep& step) {
  if (step.Exchanged()) return std::to_string(step.Exchange.First) + Exchange + std::to_string(step.Exchange.Second);
  return MovesText(std::span(step.Moves).subspan(static_cast<size_t>(step.MovesBefore)), " ", true);
}

// What the method rearranged up to the step: its exchanges, or its moves.
long Rearranged(const StepRecord& record, const SortCounts& counts) {
  return Moves(record) ? counts.Moves : counts.Exchanges;
}

std::string Flag(bool yes) { return yes ? "1" : "0"; }

// The CSV's columns, "third" standing for the method's m, cs or y; those
// of exchanges give way to the moves' for a method that moves; "greater"
// gives way to the relation and whether it held for a method that asks
// more than ">"; the part, the parts waiting and the second array are
// those of the methods that have them.
enum class ColumnOf : uint8_t { Every, Exchanging, Moving, OnlyGreater, Relating, Parts, Waiting, SecondArray };
struct CsvColumn {
  std::string_view Token;
  ShortText Name;
  ColumnOf Of = ColumnOf::Every;
};
constexpr std::array<CsvColumn, 24> CsvColumns = {{
    {"step", Cp437Text("Lépés")},
    {"lines", Cp437Text("Sorok")},
    {"i", Cp437Text("i")},
    {"j", Cp437Text("j")},
    {"third", {}},
    {"part_first", Cp437Text("e"), ColumnOf::Parts},
    {"part_last", Cp437Text("u"), ColumnOf::Parts},
    {"waiting", Cp437Text("Várakozó részek"), ColumnOf::Waiting},
    {"first", Cp437Text("Első")},
    {"second", Cp437Text("Második")},
    {"first_value", Cp437Text("Első értéke")},
    {"second_value", Cp437Text("Második értéke")},
    {"greater", Cp437Text("Nagyobb"), ColumnOf::OnlyGreater},
    {"relation", Cp437Text("Reláció"), ColumnOf::Relating},
    {"holds", Cp437Text("Teljesül"), ColumnOf::Relating},
    {"exchanged", Cp437Text("Csere"), ColumnOf::Exchanging},
    {"exchanged_first", Cp437Text("Cserélt első"), ColumnOf::Exchanging},
    {"exchanged_second", Cp437Text("Cserélt második"), ColumnOf::Exchanging},
    {"moved", Cp437Text("Mozgatás"), ColumnOf::Moving},
    {"array", Cp437Text("Tömb utána")},
    {"second_array", Cp437Text("B utána"), ColumnOf::SecondArray},
    {"comparisons", Cp437Text("Összehasonlítások")},
    {"exchanges", Cp437Text("Cserék"), ColumnOf::Exchanging},
    {"moves", Cp437Text("Mozgatások"), ColumnOf::Moving},
}};

// Whether the record's method has the column.
bool Has(const StepRecord& record, ColumnOf of) {
  const AlgorithmText& text = AlgorithmTextOf(record.Method);
  switch (of) {
    case ColumnOf::Every: return true;
    case ColumnOf::Exchanging: return !Moves(record);
    case ColumnOf::Moving: return Moves(record);
    case ColumnOf::OnlyGreater: return !Relates(record);
    case ColumnOf::Relating: return Relates(record);
    case ColumnOf::Parts: return text.ByParts != Parts::None;
    case ColumnOf::Waiting: return text.ByParts == Parts::Splits;
    case ColumnOf::SecondArray: return text.ByParts == Parts::Merges;
  }
  return false;
}

// The columns of the record's method, in their order.
std::vector<CsvColumn> ColumnsOf(const StepRecord& record) {
  std::vector<CsvColumn> columns;
  for (const CsvColumn& column : CsvColumns)
    if (Has(record, column.Of) && (column.Token != "third" || HasThird(record))) columns.push_back(column);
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
  if (token == "part_first") return Number(step.Part.First);
  if (token == "part_last") return Number(step.Part.Last);
  if (token == "waiting") return WaitingText(step);
  if (token == "greater" || token == "holds") return Flag(step.Holds);
  if (token == "relation") return RelationToken(step.Asks);
  if (token == "second_array") return SecondArrayText(kept, record.Size);
  if (token == "exchanged") return Flag(step.Exchanged());
  if (token == "exchanged_first") return step.Exchanged() ? std::to_string(step.Exchange.First) : "";
  if (token == "exchanged_second") return step.Exchanged() ? std::to_string(step.Exchange.Second) : "";
  if (token == "moved") return MovesText(step.Moves, " ");
  if (token == "array") return ArrayText(kept.Values, record.Size);
  if (token == "comparisons") return std::to_string(kept.Counts.Comparisons);
  if (token == "exchanges") return std::to_string(kept.Counts.Exchanges);
  return std::to_string(kept.Counts.Moves);
}

}  // namespace

std::vector<TextRow> TraceRows(const StepRecord& record) {
  const bool third = HasThird(record);
  const Parts parts = PartsOf(record);
  std::vector<TextRow> rows = {Header(record)};
  TextRow start(rows.front().size() - FilledInColumns(record), "");
  start.front() = "0";
  if (parts == Parts::Merges) start.emplace_back();
  start.insert(start.end(), {ArrayText(record.Start, record.Size), "0", "0"});
  rows.push_back(start);
  for (size_t s = 0; s < record.Steps.size(); ++s) {
    const RecordedStep& kept = record.Steps[s];
    const SortStep& step = kept.Step;
    TextRow row = {std::to_string(s + 1), LinesText(step.Lines, true), Number(step.Asked.I), Number(step.Asked.J)};
    if (third) row.push_back(Number(step.Asked.Third));
    if (parts != Parts::None) row.push_back(PartText(step.Part));
    if (parts == Parts::Splits) row.push_back(WaitingText(step));
    // y by name alone: the y column gives its value, and a worksheet's row
    // must fit the page.
    row.insert(row.end(), {ComparisonText(step, ComparedValues::NotOfY), ChangedText(step)});
    if (parts == Parts::Merges) row.push_back(SecondArrayText(kept, record.Size));
    row.insert(row.end(), {ArrayText(kept.Values, record.Size), std::to_string(kept.Counts.Comparisons),
                           std::to_string(Rearranged(record, kept.Counts))});
    rows.push_back(row);
  }
  return rows;
}

size_t FilledInColumns(const StepRecord& record) { return PartsOf(record) == Parts::Merges ? 4 : 3; }

// Numbers to the right, texts to the left.
std::string TraceSides(const StepRecord& record) {
  std::string sides = "><>>";
  if (HasThird(record)) sides += '>';
  if (PartsOf(record) != Parts::None) sides += '<';
  if (PartsOf(record) == Parts::Splits) sides += '<';
  sides += "<<";
  if (PartsOf(record) == Parts::Merges) sides += '<';
  return sides + "<>>";
}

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
    lines.push_back((line < 10 && text.LineCount >= 10 ? " " : "") + std::to_string(line) + "  " +
                    std::string(text.Lines[line - 1].View()));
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
