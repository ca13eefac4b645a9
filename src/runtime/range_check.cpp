/*
 * The out-of-line failure of CheckRange: error 201 at the checked place.
 */
#include "runtime/range_check.h"

#include "runtime/program_stop.h"

void RangeCheckFailed(SourcePlace where) { StopWithError(201, where); }
