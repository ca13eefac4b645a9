#include "cli/run_command_line.h"

#include <unistd.h>

#include <cstdlib>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/lesson_file.h"
#include "cli/output_status.h"
#include "cli/state_directory.h"
#include "cli/table_command.h"
#include "cli/trace_command.h"
#include "cli/usage_text.h"
#include "program/run_program.h"
#include "runtime/locale_codeset.h"
#include "terminal_backend/frame_output.h"
#include "terminal_backend/terminal_session.h"

namespace {

// The workbench in the terminal, on the lesson's elements of the command
// line or as the last run kept them in the user's state directory. Why they
// could not be kept again is said once the terminal is given back, and only
// if it takes the line at once: a reader that has stopped taking output
// must not hold the end up.
int RunWorkbenchInTerminal(const CommandLine& line, TimeOfDayClock& timeOfDay, MonotonicClock& monotonic) {
  LessonFile lessons(StateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
  const int status = RunInTerminal([&](ConsoleDevice& device) {
    return RunWorkbench(device, timeOfDay, monotonic, line.Seed, line.Elements, lessons);
  });
  if (!lessons.KeepProblem().empty())
    WriteWithoutWaiting(STDERR_FILENO,
                        "sortbench: the lesson's elements were not kept: " + lessons.KeepProblem() + "\n");
  return status;
}

}  // namespace

int RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay,
                   MonotonicClock& monotonic) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.What) {
    case Command::Workbench:
      return RunWorkbenchInTerminal(line, timeOfDay, monotonic);
    case Command::Help:
      UseEnvironmentLocale();
      out << UsageText(LocaleSpeaksUtf8());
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
