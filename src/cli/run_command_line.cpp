#include "cli/run_command_line.h"

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/output_status.h"
#include "cli/table_command.h"
#include "cli/trace_command.h"
#include "cli/usage_text.h"
#include "program/run_program.h"
#include "terminal_backend/terminal_session.h"

int RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err, Clock& timeOfDay,
                   MonotonicClock& monotonic) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.What) {
    case Command::Workbench:
      return RunInTerminal(
          [&](ConsoleDevice& device) { return RunWorkbench(device, timeOfDay, monotonic, line.Seed); });
    case Command::Help:
      out << UsageText;
      return OutputStatus(out, err, "help");
    case Command::Version:
      out << "sortbench " SORTBENCH_VERSION "\n";
      return OutputStatus(out, err, "version");
    case Command::Table:
      return RunTableCommand(line.Table, out, err, timeOfDay, monotonic);
    case Command::Trace:
      return RunTraceCommand(line.Trace, out, err, timeOfDay);
    case Command::Mistake:
      break;
  }
  err << "sortbench: " << line.Mistake << "\nTry 'sortbench --help'.\n";
  return UsageErrorStatus;
}

int RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
  SystemClock timeOfDay;
  SteadyClock monotonic;
  return RunCommandLine(argc, argv, out, err, timeOfDay, monotonic);
}
