#include "runtime/range_check.h"

#include "runtime/program_stop.h"

void RangeCheckFailed(std::source_location where) { StopWithError(201, where); }
