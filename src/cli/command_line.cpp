#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/method_names.h"
#include "model/method_table.h"
#include "model/step_record.h"
#include "pages/typed_elements.h"
#include "runtime/number_reader.h"

namespace {

// Codes above every character for the options that have no short form.
enum OptionCode : int {
  HelpCode = 'h',
  VersionCode = 'V',
  TableCode = 256,
  TraceCode,
  SizeCode,
  FillCode,
  SeedCode,
  CsvCode,
  ElementsCode,
  WorksheetCode,
  SpreadsheetCode,
  SvgCode,
};

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, HelpCode},   {"version", no_argument, nullptr, VersionCode},
    {"table", no_argument, nullptr, TableCode}, {"size", required_argument, nullptr, SizeCode},
    {"fill", required_argument, nullptr, FillCode}, {"seed", required_argument, nullptr, SeedCode},
    {"csv", no_argument, nullptr, CsvCode},     {"trace", required_argument, nullptr, TraceCode},
    {"elements", required_argument, nullptr, ElementsCode}, {"worksheet", optional_argument, nullptr, WorksheetCode},
    {"spreadsheet", no_argument, nullptr, SpreadsheetCode}, {"svg", required_argument, nullptr, SvgCode},
    {nullptr, 0, nullptr, 0},
};

// The commands an option belongs to; given without one of them, it is a mistake.
enum class Serves { Any, Table, Trace, TableOrTrace, TraceOrWorkbench };

Serves ServedBy(int code) {
  switch (code) {
    case FillCode:
    case SvgCode: return Serves::Table;
    case ElementsCode: return Serves::TraceOrWorkbench;
    case WorksheetCode: return Serves::Trace;
    case SizeCode:
    case CsvCode:
    case SpreadsheetCode: return Serves::TableOrTrace;
    default: return Serves::Any;
  }
}

bool Fits(Serves serves, bool table, bool trace) {
  switch (serves) {
    case Serves::Any: return true;
    case Serves::Table: return table;
    case Serves::Trace: return trace;
    case Serves::TableOrTrace: return table || trace;
    case Serves::TraceOrWorkbench: return !table;
  }
  return false;
}

std::string_view CommandsOf(Serves serves) {
  switch (serves) {
    case Serves::Table: return "--table";
    case Serves::Trace: return "--trace";
    case Serves::TraceOrWorkbench: return "--trace or the workbench";
    case Serves::Any:
    case Serves::TableOrTrace: break;
  }
  return "--table or --trace";
}

// '+' stops at the first operand instead of moving it to the end, so the
// element getopt is about to read is always argv[optind]; ':' tells a
// missing value from an unknown option.
constexpr char ShortOptions[] = "+:hV";

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string LongName(int code) {
  for (const option& o : LongOptions)
    if (o.name != nullptr && o.val == code) return std::string("--") + o.name;
  return "-" + std::string(1, static_cast<char>(code));
}

// An option as the user wrote it, without any "=value".
std::string_view WrittenName(std::string_view element) { return element.substr(0, element.find('=')); }

std::string UnknownLongOption(std::string_view written) {
  const std::string_view prefix = written.substr(2);
  std::string candidates;
  int count = 0;
  for (const option& o : LongOptions) {
    if (o.name == nullptr || !std::string_view(o.name).starts_with(prefix)) continue;
    candidates += (count++ == 0 ? "" : ", ") + LongName(o.val);
  }
  if (count > 1 && !prefix.empty()) return "option " + Quoted(written) + " is ambiguous: " + candidates;
  return "unrecognized option " + Quoted(written);
}

// Decimal digits only, within low..high. Unlike a number typed at a prompt,
// an option's value takes no sign: "+500" and "-0" are mistakes.
std::optional<int64_t> WholeNumber(std::string_view text, int64_t low, int64_t high) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const WordNumber read = ReadWholeNumber(text, low, high);
  if (read.Fit != NumberFit::Inside) return std::nullopt;
  return read.Value;
}

std::string NumberExpected(std::string_view optionName, int64_t low, int64_t high, std::string_view given) {
  return std::string(optionName) + " takes a whole number from " + std::to_string(low) + " to " +
         std::to_string(high) + ", not " + Quoted(given);
}

// One size, or a list such as 100,200,400: every item a size.
std::optional<std::vector<int>> SizeList(std::string_view text) {
  std::vector<int> sizes;
  size_t start = 0;
  for (;;) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const auto size = WholeNumber(text.substr(start, comma - start), MinArraySize, MaxArraySize);
    if (!size) return std::nullopt;
    sizes.push_back(static_cast<int>(*size));
    if (comma == text.size()) return sizes;
    start = comma + 1;
  }
}

std::string SizesExpected(std::string_view given) {
  if (given.find(',') == std::string_view::npos) return NumberExpected("--size", MinArraySize, MaxArraySize, given);
  return "--size takes whole numbers from " + std::to_string(MinArraySize) + " to " + std::to_string(MaxArraySize) +
         " separated by commas, not " + Quoted(given);
}

// The row of a table of fills or methods whose token is name.
template <class Rows>
std::optional<size_t> RowNamed(const Rows& rows, std::string_view name) {
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].Token == name) return r;
  return std::nullopt;
}

template <class Rows>
std::string TokenExpected(std::string_view optionName, const Rows& rows, std::string_view given) {
  std::string names;
  for (size_t r = 0; r < rows.size(); ++r)
    names += (r == 0 ? "" : r + 1 == rows.size() ? " or " : ", ") + std::string(rows[r].Token);
  return std::string(optionName) + " takes " + names + ", not " + Quoted(given);
}

// Every name the method table gives, the Hungarian without accents.
std::string MethodExpected(std::string_view given) {
  std::string tokens, hungarian;
  for (MethodId method : AllMethods) {
    const int number = NumberOf(method);
    const std::string_view joint = number == 1 ? "" : number == MethodCount ? " or " : ", ";
    const MethodNames names = NamesOf(method);
    tokens += std::string(joint) + names.Token;
    hungarian += std::string(joint) + names.HungarianAscii;
  }
  return "--trace takes " + tokens + ", or the Hungarian name " + hungarian + " (also with accents), not " +
         Quoted(given);
}

constexpr std::string_view FullWorksheet = "full";

std::string ElementsExpected(std::string_view given) {
  return "--elements takes " + std::to_string(MinStepElements) + " to " + std::to_string(MaxStepElements) +
         " whole numbers from " + std::to_string(SmallestTypedValue) + " to " + std::to_string(LargestTypedValue) +
         " separated by blanks, not " + Quoted(given);
}

CommandLine Mistake(std::string text) {
  CommandLine line;
  line.What = Command::Mistake;
  line.Mistake = std::move(text);
  return line;
}

// What --trace needs beside the method: the elements, or the size of a
// shuffle, one of the two.
std::string TraceMistake(const TraceRequest& trace, bool sizeGiven) {
  if (!trace.Elements.empty() && sizeGiven) return "--elements and --size cannot be given together";
  if (!trace.Elements.empty() && trace.Seed) return "--elements and --seed cannot be given together";
  if (trace.Elements.empty() && !sizeGiven) return "--trace needs --elements or --size";
  return "";
}

// --csv, --spreadsheet and --worksheet each choose the whole output: two
// different ones are a mistake.
std::string FormMistake(const std::vector<int>& given) {
  std::optional<int> form;
  for (int code : given) {
    if (code != CsvCode && code != SpreadsheetCode && code != WorksheetCode) continue;
    if (form && *form != code) return LongName(*form) + " and " + LongName(code) + " cannot be given together";
    form = code;
  }
  return "";
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  bool help = false, version = false, table = false, trace = false, csv = false, worksheet = false,
       spreadsheet = false;
  std::vector<int> given;  // every option's code, in order
  std::optional<std::string_view> sizeText;
  TableRequest request;
  TraceRequest traceRequest;
  opterr = 0;
  optind = 0;  // a full restart, also after an earlier parse that stopped halfway
  for (;;) {
    const std::string_view element = std::max(optind, 1) < argc ? argv[std::max(optind, 1)] : "";
    const int code = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr);
    if (code == -1) break;
    const bool longForm = element.starts_with("--");
    if (code == '?') {
      if (!longForm) return Mistake("unrecognized option " + Quoted("-" + std::string(1, static_cast<char>(optopt))));
      if (optopt == 0) return Mistake(UnknownLongOption(WrittenName(element)));
      return Mistake("option " + Quoted(LongName(optopt)) + " does not take a value");
    }
    if (code == ':') return Mistake("option " + Quoted(LongName(optopt)) + " needs a value");
    given.push_back(code);
    switch (code) {
      case HelpCode: help = true; break;
      case VersionCode: version = true; break;
      case TableCode: table = true; break;
      case TraceCode: {
        const auto method = MethodNamed(optarg);
        if (!method) return Mistake(MethodExpected(optarg));
        traceRequest.Method = *method;
        trace = true;
        break;
      }
      case SizeCode: sizeText = optarg; break;
      case FillCode: {
        const auto fill = RowNamed(Fills, optarg);
        if (!fill) return Mistake(TokenExpected("--fill", Fills, optarg));
        request.Fill = static_cast<TableFill>(*fill);
        break;
      }
      case ElementsCode: {
        const TypedElements typed = ReadTypedElements(optarg);
        if (!typed.Problem.empty()) return Mistake(ElementsExpected(optarg));
        traceRequest.Elements = typed.Values;
        break;
      }
      case SeedCode: {
        const int64_t most = std::numeric_limits<uint32_t>::max();
        const auto seed = WholeNumber(optarg, 0, most);
        if (!seed) return Mistake(NumberExpected("--seed", 0, most, optarg));
        request.Seed = static_cast<uint32_t>(*seed);
        break;
      }
      case CsvCode: csv = true; break;
      case WorksheetCode: {
        // "--worksheet full" as well as "--worksheet=full": an optional
        // value getopt takes only after "=".
        std::string_view kind = optarg != nullptr ? optarg : "";
        if (optarg == nullptr && optind < argc && std::string_view(argv[optind]) == FullWorksheet) kind = argv[optind++];
        if ((optarg != nullptr || !kind.empty()) && kind != FullWorksheet)
          return Mistake("--worksheet takes only " + Quoted(FullWorksheet) + ", not " + Quoted(kind));
        worksheet = true;
        traceRequest.FullWorksheet = !kind.empty();
        break;
      }
      case SpreadsheetCode: spreadsheet = true; break;
      case SvgCode:
        if (*optarg == '\0') return Mistake("--svg needs a file name");
        request.Chart = optarg;
        break;
    }
  }
  if (optind < argc) return Mistake("unexpected argument " + Quoted(argv[optind]));
  if (table && trace) return Mistake("--table and --trace cannot be given together");
  // A trace runs on a few elements, the table on many.
  if (sizeText && trace) {
    const auto size = WholeNumber(*sizeText, MinStepElements, MaxStepElements);
    if (!size) return Mistake(NumberExpected("--size", MinStepElements, MaxStepElements, *sizeText));
    traceRequest.Size = static_cast<int>(*size);
  } else if (sizeText) {
    const auto sizes = SizeList(*sizeText);
    if (!sizes) return Mistake(SizesExpected(*sizeText));
    request.Sizes = *sizes;
  }
  for (int code : given)
    if (!Fits(ServedBy(code), table, trace))
      return Mistake(LongName(code) + " is only valid with " + std::string(CommandsOf(ServedBy(code))));
  if (const std::string mistake = FormMistake(given); !mistake.empty()) return Mistake(mistake);
  request.Csv = csv;
  request.Spreadsheet = spreadsheet;
  traceRequest.Seed = request.Seed;
  traceRequest.Form = csv           ? TraceForm::Csv
                      : spreadsheet ? TraceForm::Spreadsheet
                      : worksheet   ? TraceForm::Worksheet
                                    : TraceForm::Text;
  if (trace && !help && !version) {
    const std::string mistake = TraceMistake(traceRequest, sizeText.has_value());
    if (!mistake.empty()) return Mistake(mistake);
  }
  CommandLine line;
  if (help) {
    line.What = Command::Help;
  } else if (version) {
    line.What = Command::Version;
  } else if (table) {
    line.What = Command::Table;
    line.Table = request;
  } else if (trace) {
    line.What = Command::Trace;
    line.Trace = traceRequest;
  } else {
    line.Seed = request.Seed;
    line.Elements = traceRequest.Elements;
  }
  return line;
}
