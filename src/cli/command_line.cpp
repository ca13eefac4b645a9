#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/number_reader.h"

namespace {

// Codes above every character for the options that have no short form.
enum OptionCode : int { HelpCode = 'h', VersionCode = 'V', TableCode = 256, SizeCode, FillCode, SeedCode, CsvCode };

constexpr option LongOptions[] = {
    {"help", no_argument, nullptr, HelpCode},   {"version", no_argument, nullptr, VersionCode},
    {"table", no_argument, nullptr, TableCode}, {"size", required_argument, nullptr, SizeCode},
    {"fill", required_argument, nullptr, FillCode}, {"seed", required_argument, nullptr, SeedCode},
    {"csv", no_argument, nullptr, CsvCode},     {nullptr, 0, nullptr, 0},
};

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

std::optional<TableFill> FillNamed(std::string_view name) {
  for (int f = 0; f < FillCount; ++f)
    if (Fills[f].Token == name) return static_cast<TableFill>(f);
  return std::nullopt;
}

std::string FillExpected(std::string_view given) {
  std::string names;
  for (int f = 0; f < FillCount; ++f)
    names += (f == 0 ? "" : f + 1 == FillCount ? " or " : ", ") + std::string(Fills[f].Token);
  return "--fill takes " + names + ", not " + Quoted(given);
}

CommandLine Mistake(std::string text) {
  CommandLine line;
  line.What = Command::Mistake;
  line.Mistake = std::move(text);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  bool help = false, version = false, table = false;
  std::string tableOption;  // the first option given that needs --table
  TableRequest request;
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
    if (code >= SizeCode && code != SeedCode && tableOption.empty()) tableOption = LongName(code);
    switch (code) {
      case HelpCode: help = true; break;
      case VersionCode: version = true; break;
      case TableCode: table = true; break;
      case SizeCode: {
        const auto sizes = SizeList(optarg);
        if (!sizes) return Mistake(SizesExpected(optarg));
        request.Sizes = *sizes;
        break;
      }
      case FillCode:
        request.Fill = FillNamed(optarg);
        if (!request.Fill) return Mistake(FillExpected(optarg));
        break;
      case SeedCode: {
        const int64_t most = std::numeric_limits<uint32_t>::max();
        const auto seed = WholeNumber(optarg, 0, most);
        if (!seed) return Mistake(NumberExpected("--seed", 0, most, optarg));
        request.Seed = static_cast<uint32_t>(*seed);
        break;
      }
      case CsvCode: request.Csv = true; break;
    }
  }
  if (optind < argc) return Mistake("unexpected argument " + Quoted(argv[optind]));
  if (!table && !tableOption.empty()) return Mistake(tableOption + " is only valid with --table");
  CommandLine line;
  if (help) {
    line.What = Command::Help;
  } else if (version) {
    line.What = Command::Version;
  } else if (table) {
    line.What = Command::Table;
    line.Table = request;
  } else {
    line.Seed = request.Seed;
  }
  return line;
}
