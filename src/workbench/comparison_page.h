#pragma once

#include <array>
#include <cstdint>

#include "console/short_text.h"
#include "model/method_measure.h"

// The comparison page's heading and the command-line table's title begin alike.
constexpr ShortText ComparisonTitle = Cp437Text("Egybevetés: ");

// The main menu's "Egybevetés": all five methods on copies of the same
// pattern, side by side, with their counts, precise times and a bar each
// for the comparisons and exchanges; waits for a key. Leaves Working and
// Pattern as they were.
void CompareMethods();

// Length of each method's bar in half cells: proportional to comparisons
// plus exchanges, the longest filling width cells, none below one half.
std::array<int, MethodCount> BarHalfCells(const std::array<MethodFigures, MethodCount>& measures, int width);

// The method (1..MethodCount) with the fewest comparisons plus exchanges, the
// faster one where that ties, and the fastest one; the first in the menu's
// order where all else ties.
int FewestSteps(const std::array<MethodFigures, MethodCount>& measures);
int Fastest(const std::array<MethodFigures, MethodCount>& measures);
