#pragma once

#include <array>
#include <string>
#include <string_view>

// Every option of the command line, in --help's order.
enum class OptionId { Table, Size, Fill, Seed, Csv, Spreadsheet, Svg, Trace, Elements, Worksheet, Help, Version };

// How an option takes its value: none, always one, or a value that may be
// left out and can only be one word ("--worksheet full").
enum class Takes { Nothing, Value, OptionalWord };

// The commands an option belongs to; given without one of them, it is a mistake.
enum class Serves { Any, Table, Trace, TableOrTrace, TraceOrWorkbench };

// What a shell may offer for the option's value, beside an optional word.
enum class Offers { Nothing, Fills, Methods, Files };

// Everything the program says about one option, in one row: the parser,
// --help, the bash completion and the manual page all read it here.
struct OptionEntry {
  OptionId Id;
  std::string_view Name;  // without the two dashes
  char Short = '\0';      // the one-letter form, only for an option that takes no value
  Takes Value = Takes::Nothing;
  // --help's name for the value ("N"), or the one word an optional value may be.
  std::string_view Argument = {};
  std::string_view ManualArgument = {};  // the value as the manual's heading writes it, in roff
  Serves With = Serves::Any;
  Offers Completion = Offers::Nothing;
  bool ChoosesForm = false;  // of the whole output, so that two such options exclude each other
  // --help's text, its lines broken by hand; "@fills@" stands for the
  // fills' names, a line "@methods@" for the methods' names in columns.
  std::string_view Help;
};

constexpr int OptionCount = 12;

extern const std::array<OptionEntry, OptionCount> Options;

inline const OptionEntry& OptionOf(OptionId id) { return Options[static_cast<size_t>(id)]; }

// "--size", as messages and --help name the option.
inline std::string Dashed(const OptionEntry& option) { return "--" + std::string(option.Name); }
