#include "console/range_check.h"

#include "console/program_stop.h"

int32_t CheckRange(int64_t value, int32_t lo, int32_t hi, std::source_location where) {
  if (value < lo || value > hi) StopWithError(201, where);
  return static_cast<int32_t>(value);
}
