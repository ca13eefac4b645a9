#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/table_request.h"
#include "cli/trace_request.h"

enum class Command { Workbench, Help, Version, Table, Trace, Mistake };

// What the command line asks for.
struct CommandLine {
  Command What = Command::Workbench;
  TableRequest Table;             // for Command::Table
  TraceRequest Trace;             // for Command::Trace
  std::optional<uint32_t> Seed;  // for Command::Workbench: every fill starts from it
  std::vector<int> Elements;     // for Command::Workbench: the lesson's, empty when none given
  std::string Mistake;  // for Command::Mistake: the problem, without the program's name

  bool operator==(const CommandLine&) const = default;
};

// Reads the arguments without acting on them or writing anything. Every
// argument must be valid; --help then wins over --version, and both over
// --table and --trace, which exclude each other. Which commands each option
// goes with, and which options choose the output's form, one at a time, the
// option table says. The last of a repeated option counts.
CommandLine ParseCommandLine(int argc, char* argv[]);
