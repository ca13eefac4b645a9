#pragma once

#include <array>
#include <cstdint>

#include "runtime/range_check.h"
#include "runtime/source_place.h"

constexpr int16_t MinArraySize = 100;
constexpr int16_t MaxArraySize = 1000;

// An array of MaxArraySize 16-bit values at positions 1..MaxArraySize;
// every access is range-checked.
class ElementArray {
 public:
  // An index that remembers where it was used, so that a failed check
  // names the line that indexed, not this header.
  struct Position {
    Position(int value, SourcePlace where = SourcePlace::Here())
        : Value(value), Where(where) {}
    int Value;
    SourcePlace Where;
  };

  int16_t& operator[](Position p) { return values_[CheckRange(p.Value, 1, MaxArraySize, p.Where) - 1]; }
  int16_t operator[](Position p) const { return values_[CheckRange(p.Value, 1, MaxArraySize, p.Where) - 1]; }
  void Clear() { values_.fill(0); }
  const std::array<int16_t, MaxArraySize>& All() const { return values_; }
  std::array<int16_t, MaxArraySize>& All() { return values_; }

 private:
  std::array<int16_t, MaxArraySize> values_{};
};
