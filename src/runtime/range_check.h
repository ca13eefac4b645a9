#pragma once

#include <cstdint>

#include "runtime/source_place.h"

// Stops the program with run-time error 201 at the given place.
[[noreturn]] void RangeCheckFailed(SourcePlace where);

// Returns the value when lo <= value <= hi; otherwise the program stops with
// run-time error 201 at the caller's place. Inline, with the failure out of
// line, so that a check in a sort's inner loop costs a compare the compiler
// can hoist or drop, not a call. In a constant expression a value out of
// range does not compile.
constexpr int32_t CheckRange(int64_t value, int32_t lo, int32_t hi,
                          SourcePlace where = SourcePlace::Here()) {
  if (value < lo || value > hi) [[unlikely]]
    RangeCheckFailed(where);
  return static_cast<int32_t>(value);
}
