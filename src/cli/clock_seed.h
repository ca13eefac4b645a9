#pragma once

#include <cstdint>

#include "runtime/time_of_day.h"

// The seed the workbench would start from at this moment: what the table
// and the trace use when the command line names none.
uint32_t SeedFromClock(TimeOfDayClock& timeOfDay);
