#pragma once

#include "text_screen/console.h"

#include "model/race.h"

// Two methods at one place of their race: each method's text with the
// lines its race step ran, beside it its name, variables and counts, and
// under it its elements with the marks of i, j and m. The texts stand one
// above the other, so that the longest line is whole beside its variables,
// and the bars are as tall as the rows left make them, none at the least.
void DrawPair(Console& console, const Race& race, int place, int delayMilliseconds);
