#pragma once

#include <cstdint>
#include <source_location>

// Returns the value when lo <= value <= hi; otherwise the program stops with
// run-time error 201 at the caller's place.
int32_t CheckRange(int64_t value, int32_t lo, int32_t hi,
                   std::source_location where = std::source_location::current());
