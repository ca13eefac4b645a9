#include "cli/option_reader.h"

#include <getopt.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "cli/method_names.h"
#include "cli/name_lists.h"
#include "cli/option_values.h"
#include "model/fill_table.h"
#include "model/step_record.h"
#include "pages/typed_elements.h"

namespace {

// getopt gives a long option back as its row's code, above every character.
constexpr int FirstRowCode = 256;

const std::vector<option>& LongOptions() {
  static const std::vector<option> options = [] {
    std::vector<option> all;
    for (int row = 0; row < OptionCount; ++row) {
      const OptionEntry& o = Options[row];
      const int value = o.Value == Takes::Value          ? required_argument
                        : o.Value == Takes::OptionalWord ? optional_argument
                                                         : no_argument;
      // Every name is a string literal, and so ends in a null.
      all.push_back({o.Name.data(), value, nullptr, FirstRowCode + row});
    }
    all.push_back({nullptr, 0, nullptr, 0});
    return all;
  }();
  return options;
}

// '+' stops at the first operand instead of moving it to the end, so the
// element getopt is about to read is always argv[optind]; ':' tells a
// missing value from an unknown option.
const std::string& ShortOptions() {
  static const std::string letters = [] {
    std::string all = "+:";
    for (const OptionEntry& o : Options)
      if (o.Short != '\0') all += o.Short;
    return all;
  }();
  return letters;
}

// The row of an option as getopt names it: by its row's code or by its letter.
const OptionEntry* EntryOf(int code) {
  if (code >= FirstRowCode && code < FirstRowCode + OptionCount) return &Options[code - FirstRowCode];
  for (const OptionEntry& o : Options)
    if (o.Short != '\0' && o.Short == code) return &o;
  return nullptr;
}

std::string NameOf(int code) {
  const OptionEntry* entry = EntryOf(code);
  return entry != nullptr ? Dashed(*entry) : "-" + std::string(1, static_cast<char>(code));
}

std::string UnknownLongOption(std::string_view written) {
  const std::string_view prefix = written.substr(2);
  std::string candidates;
  int count = 0;
  for (const OptionEntry& o : Options) {
    if (!o.Name.starts_with(prefix)) continue;
    candidates += (count++ == 0 ? "" : ", ") + Dashed(o);
  }
  if (count > 1 && !prefix.empty()) return "option " + Quoted(written) + " is ambiguous: " + candidates;
  return "unrecognized option " + Quoted(written);
}

// What getopt could not read: element is the argument it stopped in.
std::string GetoptMistake(int code, std::string_view element) {
  if (code == ':') return "option " + Quoted(NameOf(optopt)) + " needs a value";
  if (!element.starts_with("--")) return "unrecognized option " + Quoted(NameOf(optopt));
  // An option as the user wrote it, without any "=value".
  if (optopt == 0) return UnknownLongOption(element.substr(0, element.find('=')));
  return "option " + Quoted(NameOf(optopt)) + " does not take a value";
}

// The fill whose token is name.
std::optional<TableFill> FillNamed(std::string_view name) {
  for (size_t row = 0; row < Fills.size(); ++row)
    if (Fills[row].Token == name) return static_cast<TableFill>(row);
  return std::nullopt;
}

// Every name the method table gives, the Hungarian without accents.
std::string MethodExpected(std::string_view given) {
  std::vector<std::string> tokens, hungarian;
  for (const MethodNames& names : NamesOfMethods()) {
    tokens.push_back(names.Token);
    hungarian.push_back(names.HungarianAscii);
  }
  return "--trace takes " + JoinedList(tokens, "or") + ", or the Hungarian name " + JoinedList(hungarian, "or") +
         " (also with accents), not " + Quoted(given);
}

std::string ElementsExpected(std::string_view given) {
  return "--elements takes " + std::to_string(MinStepElements) + " to " + std::to_string(MaxStepElements) +
         " whole numbers from " + std::to_string(SmallestTypedValue) + " to " + std::to_string(LargestTypedValue) +
         " separated by blanks, not " + Quoted(given);
}

// Reads one option's value into given; the mistake, or "" when it is good.
std::string ReadValue(OptionId id, std::string_view value, GivenOptions& given) {
  switch (id) {
    case OptionId::Size: given.Size = value; break;
    case OptionId::Fill: {
      const auto fill = FillNamed(value);
      if (!fill) return "--fill takes " + JoinedList(TokensOfFills(), "or") + ", not " + Quoted(value);
      given.Table.Fill = *fill;
      break;
    }
    case OptionId::Seed: {
      const int64_t most = std::numeric_limits<uint32_t>::max();
      const auto seed = WholeNumber(value, 0, most);
      if (!seed) return NumberExpected("--seed", 0, most, value);
      given.Table.Seed = static_cast<uint32_t>(*seed);
      break;
    }
    case OptionId::Svg:
      if (value.empty()) return "--svg needs a file name";
      given.Table.Chart = std::string(value);
      break;
    case OptionId::Trace: {
      const auto method = MethodNamed(value);
      if (!method) return MethodExpected(value);
      given.Trace.Method = *method;
      break;
    }
    case OptionId::Elements: {
      const TypedElements typed = ReadTypedElements(value);
      if (!typed.Problem.empty()) return ElementsExpected(value);
      given.Trace.Elements = typed.Values;
      break;
    }
    case OptionId::Worksheet: given.Trace.FullWorksheet = !value.empty(); break;
    case OptionId::Table:
    case OptionId::Csv:
    case OptionId::Spreadsheet:
    case OptionId::Help:
    case OptionId::Version: break;
  }
  return "";
}

// The value getopt left for an option, if any. An optional word is also
// taken from the next argument, "--worksheet full" as well as
// "--worksheet=full": getopt takes an optional value only after "=".
std::optional<std::string_view> ValueOf(const OptionEntry& option, int argc, char* argv[]) {
  if (optarg != nullptr) return optarg;
  if (option.Value == Takes::OptionalWord && optind < argc && argv[optind] == option.Argument) return argv[optind++];
  return std::nullopt;
}

}  // namespace

bool GivenOptions::Has(OptionId id) const { return std::ranges::find(Order, id) != Order.end(); }

GivenOptions ReadOptions(int argc, char* argv[]) {
  GivenOptions given;
  opterr = 0;
  optind = 0;  // a full restart, also after an earlier reading that stopped halfway
  for (;;) {
    const std::string_view element = std::max(optind, 1) < argc ? argv[std::max(optind, 1)] : "";
    const int code = getopt_long(argc, argv, ShortOptions().c_str(), LongOptions().data(), nullptr);
    if (code == -1) break;
    const OptionEntry* option = EntryOf(code);
    if (option == nullptr) {
      given.Mistake = GetoptMistake(code, element);
      return given;
    }
    given.Order.push_back(option->Id);
    const std::optional<std::string_view> value = ValueOf(*option, argc, argv);
    if (option->Value == Takes::OptionalWord && value && *value != option->Argument)
      given.Mistake = Dashed(*option) + " takes only " + Quoted(option->Argument) + ", not " + Quoted(*value);
    else
      given.Mistake = ReadValue(option->Id, value.value_or(""), given);
    if (!given.Mistake.empty()) return given;
  }
  if (optind < argc) given.Mistake = "unexpected argument " + Quoted(argv[optind]);
  return given;
}
