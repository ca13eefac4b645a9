#pragma once

#include <string>
#include <string_view>
#include <vector>

// The elements a teacher types for the step view: 2..25 integers in
// -999..999, separated by blanks.

constexpr int SmallestTypedValue = -999;
constexpr int LargestTypedValue = 999;

struct TypedElements {
  std::vector<int> Values;  // empty when the line is not accepted
  std::string Problem;      // what is wrong, one short line in code page 437
};

TypedElements ReadTypedElements(std::string_view line);
