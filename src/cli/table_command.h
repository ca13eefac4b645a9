#pragma once

#include <ostream>

#include "cli/table_request.h"
#include "runtime/monotonic_clock.h"
#include "runtime/time_of_day.h"

// Carries out `sortbench --table`: writes the table to out, and the chart
// to its file where one is asked for, or one line naming a problem to err,
// and gives the exit status.
// Without a seed, the seed is drawn from the time of day.
int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay,
                    MonotonicClock& monotonic);
