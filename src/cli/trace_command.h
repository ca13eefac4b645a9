#pragma once

#include <ostream>

#include "cli/trace_request.h"
#include "model/step_record.h"
#include "runtime/time_of_day.h"

// The run the trace shows: the method on the elements given, or on the
// values 1..Size shuffled by the generator started from seed.
StepRecord TraceRecord(const TraceRequest& request, uint32_t seed);

// Carries out `sortbench --trace`: writes the run to out in the form
// asked for, and gives the exit status. Without a seed, a shuffle's seed
// is drawn from the time of day, and the text names it.
int RunTraceCommand(const TraceRequest& request, std::ostream& out, std::ostream& err, TimeOfDayClock& timeOfDay);
