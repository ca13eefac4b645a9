#pragma once

#include "text_screen/console.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/method_measure.h"
#include "model/workbench.h"
#include "runtime/short_text.h"

// The comparison page's heading and the command-line table's title begin alike.
constexpr ShortText ComparisonTitle = Cp437Text("Egybevetés: ");

// The main menu's "Egybevetés": every method on copies of the same
// pattern, side by side, with their counts, precise times and a bar each
// for the comparisons and moves (an exchange three); waits for a key. Leaves Working and
// Pattern as they were.
void CompareMethods(Console& console, Workbench& bench);

// Length of each method's bar in half cells: proportional to comparisons
// plus moves, the longest filling width cells, none below one half.
std::array<int, MethodCount> BarHalfCells(const MethodMeasures& measures, int width);

// Methods, in the table's order, with the fewest
// comparisons plus moves.
std::vector<MethodId> FewestSteps(const MethodMeasures& measures);

// A difference of medians within the larger of the two spreads plus
// ClosePercent (of the faster median) is noise, not a result: one page's
// spread does not show how a busy machine moves two close methods apart
// from one page to the next (docs/PERFORMANCE.md, "The same work, the same
// time"). Within a tenth, the class hears "equally fast".
constexpr double ClosePercent = 10.0;
bool EquallyFast(const MethodFigures& a, const MethodFigures& b);

// The method with the least median (the first in the menu's order of
// equal ones), then every method equally fast with it or whose time reads
// the same on the page, in the menu's order.
std::vector<MethodId> Fastest(const MethodMeasures& measures);

// "Legkevesebb összehasonlítás és mozgatás együtt: A és B, leggyorsabb: C." in one line of at most
// width cells, or else the fewest steps and the fastest on lines of their
// own, each broken at spaces to fit; where that takes more than rows
// lines, as when many tie, both run on together.
std::vector<std::string> VerdictLines(const MethodMeasures& measures, int width, int rows);

// The verdict's width: from its column to one before the window's last,
// so that nothing wraps.
constexpr int VerdictWidth = 75;
