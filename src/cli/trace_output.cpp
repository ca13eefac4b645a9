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

TextRow Header(const StepRecord& record) {
  TextRow header = {std::string(StepHeading.View()), std::string(LinesHeading.View()), "i", "j"};
  if (HasThird(record)) header.emplace_back(AlgorithmTextOf(record.Method).ThirdVariable);
  for (const ShortText& heading : {ComparedHeading, ExchangedHeading, ArrayHeading, ComparisonsHeading, ExchangesHeading})
    header.emplace_back(heading.View());
  return header;
}

std::string ExchangedText(const SortStep& step) {
  if (!step.Exchanged()) return "";
  return std::to_string(step.Exchange.First) + Exchange + std::to_string(step.Exchange.Second);
}

std::string Flag(bool yes) { return yes ? "1" : "0"; }

// The CSV's columns, "third" standing for the method's m or cs.
struct CsvColumn {
  std::string_view Token;
  ShortText Name;
};
constexpr std::array<CsvColumn, 16> CsvColumns = {{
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
    {"exchanged", Cp437Text("Csere")},
    {"exchanged_first", Cp437Text("Cserélt első")},
    {"exchanged_second", Cp437Text("Cserélt második")},
    {"array", Cp437Text("Tömb utána")},
    {"comparisons", Cp437Text("Összehasonlítások")},
    {"exchanges", Cp437Text("Cserék")},
}};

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
    row.insert(row.end(), {ComparisonText(step), ExchangedText(step), ArrayText(kept.Values, record.Size),
                           std::to_string(kept.Counts.Comparisons), std::to_string(kept.Counts.Exchanges)});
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
  WriteCsvStart(form, out);
  std::vector<std::string> header;
  for (const CsvColumn& column : CsvColumns) {
    if (column.Token == "third" && third.empty()) continue;
    header.push_back(column.Token == "third" ? std::string(third) : CsvName(column.Token, column.Name.View(), form));
  }
  WriteCsvLine(header, form, out);
  std::vector<std::string> start = {"0", "", "", ""};
  if (!third.empty()) start.emplace_back();
  start.insert(start.end(), {"", "", "", "", "", "", "", "", ArrayText(record.Start, record.Size), "0", "0"});
  WriteCsvLine(start, form, out);
  for (size_t s = 0; s < record.Steps.size(); ++s) {
    const RecordedStep& kept = record.Steps[s];
    const SortStep& step = kept.Step;
    std::vector<std::string> fields = {std::to_string(s + 1), LinesText(step.Lines, false), Number(step.Asked.I),
                                       Number(step.Asked.J)};
    if (!third.empty()) fields.push_back(Number(step.Asked.Third));
    fields.insert(fields.end(), {std::to_string(step.First), std::to_string(step.Second),
                                 std::to_string(step.FirstValue), std::to_string(step.SecondValue),
                                 Flag(step.Greater), Flag(step.Exchanged()),
                                 step.Exchanged() ? std::to_string(step.Exchange.First) : "",
                                 step.Exchanged() ? std::to_string(step.Exchange.Second) : "",
                                 ArrayText(kept.Values, record.Size), std::to_string(kept.Counts.Comparisons),
                                 std::to_string(kept.Counts.Exchanges)});
    WriteCsvLine(fields, form, out);
  }
}
