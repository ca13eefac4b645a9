#pragma once

#include <iostream>

#include "runtime/monotonic_clock.h"
#include "runtime/time_of_day.h"

// Does what the command line asks and gives the process's exit status:
// the workbench in the terminal without arguments, otherwise help, the
// version or the comparison table on out. A wrong command line gets two
// lines on err and status 2, and the terminal is never touched.
// The program reads the time of day and the monotonic clock given, or the
// system's.
int RunCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay,
                   MonotonicClock& monotonic);
int RunCommandLine(int argc, char* argv[], std::ostream& out = std::cout, std::ostream& err = std::cerr);
