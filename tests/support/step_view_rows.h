#pragma once

#include <algorithm>

#include "model/method_table.h"

// Where the step view shows what, as the tests read it: the bars and
// their marks, the values, the counts, the status and the keys rows, and
// the variables' column with the row of the third variable (m or cs).
// These are the rows of a method whose text takes eight rows or fewer.
constexpr int TopRow = 10, BottomRow = 17, MarksRow = 18, PositionRow = 19, ValueRow = 20;
constexpr int CountsRow = 21, StatusRow = 22, KeysRow = 23;
constexpr int VariablesColumn = 60, ThirdRow = 5;

// The rows of A's bars for any method: under its text, and above the
// second array's four rows where it has one.
struct BarRows {
  int Top;
  int Bottom;
};
inline BarRows BarRowsOf(MethodId method) {
  const AlgorithmText& text = AlgorithmTextOf(method);
  const int secondRows = text.ByParts == Parts::Merges ? 4 : 0;
  return {2 + std::max(8, text.LineCount), BottomRow - secondRows};
}
