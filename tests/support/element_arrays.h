#pragma once

#include <cstdint>
#include <vector>

#include "model/element_array.h"
#include "model/step_record.h"

// An array holding the values at positions 1.., and rest everywhere after.
inline ElementArray ArrayOf(const std::vector<int>& values, int16_t rest = 0) {
  ElementArray a;
  for (int i = 1; i <= MaxArraySize; ++i) a[i] = rest;
  for (size_t i = 0; i < values.size(); ++i) a[static_cast<int>(i) + 1] = static_cast<int16_t>(values[i]);
  return a;
}

// The first values of a lesson, as the step view keeps them.
inline StepValues ValuesOf(const std::vector<int>& values) {
  StepValues kept{};
  for (size_t i = 0; i < values.size(); ++i) kept[i] = static_cast<int16_t>(values[i]);
  return kept;
}
