/*
 * Stops with run-time error 201, reported at the failing check's place.
 */
#include "console/range_check.h"

#include "console/program_stop.h"

void RangeCheckFailed(std::source_location where) { StopWithError(201, where); }
