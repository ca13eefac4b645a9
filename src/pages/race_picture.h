#pragma once

#include "text_screen/console.h"

#include <string>

#include "model/method_table.h"
#include "model/race.h"
#include "pages/bar_strip.h"
#include "runtime/short_text.h"

// The most methods that race at once.
constexpr int MostRaceLanes = 6;

// The race of the methods at one place, inside the frame: a panel a
// method, four rows each where they fit, three at least: its place once it has finished, its name and
// counts, then its elements as bars over their values, the pairs of the
// race step lit as in the step view and the part in order in shade. Under
// the panels the race step and the keys with the delay; at the end, in
// their stead, the ranking.
void DrawRace(Console& console, const Race& race, int place, int delayMilliseconds);

// A lane's elements at a place: the pairs of its race step lit, the marks
// where its last step left i, j and m, and all of it in order once it has
// finished.
StripContent LaneContent(const RaceLane& lane, int place);

// What the race's panels and the pair view's columns say of a lane: the
// label of its comparisons, what it rearranged ("Csere: 4", or of a method
// that moves "Mozgatás: 12"), and its method's name, bright.
constexpr ShortText LaneComparisonsLabel = Cp437Text("Összehasonlítás: ");
std::string LaneRearrangedText(MethodId method, const SortCounts& counts);
void PutLaneName(Console& console, MethodId method);
