/*
 * Reading the options comes first; Conflict then checks them together and stops at the first
 * mistake, and only a set without one reaches Chosen, which picks a single command. The size's
 * text is parsed inside Conflict, not while reading, because --trace makes it one bounded number
 * and otherwise a list of sizes. The reader keeps the seed in given.Table whatever the command,
 * and Chosen copies it to the trace or the workbench.
 */
#include "cli/command_line.h"

#include <optional>
#include <string_view>
#include <vector>

#include "cli/option_reader.h"
#include "cli/option_values.h"
#include "model/step_record.h"

namespace {

// TraceOrWorkbench is !table, so it also fits when neither command is given; the final return is
// reached only for a value outside the enum.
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

// Serves::Any always fits, so it never needs a message and falls to the default.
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

CommandLine Mistake(std::string text) {
  CommandLine line;
  line.What = Command::Mistake;
  line.Mistake = std::move(text);
  return line;
}

// A trace runs on a few elements, the table on many.
std::string ReadSize(std::string_view text, bool trace, GivenOptions& given) {
  if (trace) {
    const auto size = WholeNumber(text, MinStepElements, MaxStepElements);
    if (!size) return NumberExpected("--size", MinStepElements, MaxStepElements, text);
    given.Trace.Size = static_cast<int>(*size);
  } else {
    const auto sizes = SizeList(text);
    if (!sizes) return SizesExpected(text);
    given.Table.Sizes = *sizes;
  }
  return "";
}

// An option given without a command it belongs to.
std::string OutOfPlace(const std::vector<OptionId>& order, bool table, bool trace) {
  for (OptionId id : order) {
    const OptionEntry& option = OptionOf(id);
    if (!Fits(option.With, table, trace))
      return Dashed(option) + " is only valid with " + std::string(CommandsOf(option.With));
  }
  return "";
}

// Options that each choose the whole output: two different ones are a mistake.
std::string FormMistake(const std::vector<OptionId>& order) {
  std::optional<OptionId> form;
  for (OptionId id : order) {
    if (!OptionOf(id).ChoosesForm) continue;
    if (form && *form != id)
      return Dashed(OptionOf(*form)) + " and " + Dashed(OptionOf(id)) + " cannot be given together";
    form = id;
  }
  return "";
}

// What --trace needs beside the method: the elements, or the size of a
// shuffle, one of the two.
std::string TraceMistake(const GivenOptions& given) {
  const bool elements = !given.Trace.Elements.empty(), size = given.Size.has_value();
  if (elements && size) return "--elements and --size cannot be given together";
  if (elements && given.Table.Seed) return "--elements and --seed cannot be given together";
  if (!elements && !size) return "--trace needs --elements or --size";
  return "";
}

// The options checked together: the first mistake found, in this order.
std::string Conflict(GivenOptions& given) {
  const bool table = given.Has(OptionId::Table), trace = given.Has(OptionId::Trace);
  if (table && trace) return "--table and --trace cannot be given together";
  if (given.Size)
    if (std::string mistake = ReadSize(*given.Size, trace, given); !mistake.empty()) return mistake;
  if (std::string mistake = OutOfPlace(given.Order, table, trace); !mistake.empty()) return mistake;
  if (std::string mistake = FormMistake(given.Order); !mistake.empty()) return mistake;
  // With --help or --version the trace's own needs go unchecked, since neither command runs a
  // trace.
  if (trace && !given.Has(OptionId::Help) && !given.Has(OptionId::Version)) return TraceMistake(given);
  return "";
}

// The command the checked options ask for, --help first.
CommandLine Chosen(const GivenOptions& given) {
  CommandLine line;
  if (given.Has(OptionId::Help)) {
    line.What = Command::Help;
  } else if (given.Has(OptionId::Version)) {
    line.What = Command::Version;
  } else if (given.Has(OptionId::Table)) {
    line.What = Command::Table;
    line.Table = given.Table;
    line.Table.Csv = given.Has(OptionId::Csv);
    line.Table.Spreadsheet = given.Has(OptionId::Spreadsheet);
  } else if (given.Has(OptionId::Trace)) {
    line.What = Command::Trace;
    line.Trace = given.Trace;
    // The seed is read from Table.Seed, where the reader stores it for every command.
    line.Trace.Seed = given.Table.Seed;
    // The order only decides which form wins; FormMistake has already rejected two form-choosing
    // options given together.
    line.Trace.Form = given.Has(OptionId::Csv)           ? TraceForm::Csv
                      : given.Has(OptionId::Spreadsheet) ? TraceForm::Spreadsheet
                      : given.Has(OptionId::Worksheet)   ? TraceForm::Worksheet
                                                         : TraceForm::Text;
  } else {
    line.Seed = given.Table.Seed;
    line.Elements = given.Trace.Elements;
  }
  return line;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
  GivenOptions given = ReadOptions(argc, argv);
  // A mistake from reading is kept, and Conflict runs only when reading found none.
  if (given.Mistake.empty()) given.Mistake = Conflict(given);
  if (!given.Mistake.empty()) return Mistake(given.Mistake);
  return Chosen(given);
}
