#pragma once

#include "text_screen/console.h"

#include <string_view>

// F1 in the step view, the race and the pair view: a box with every key of
// the view, until any key. The caller draws the view again.
void ShowStepKeys(Console& console);

// The race's and the pair view's box, under its own first line.
void ShowRaceKeys(Console& console, std::string_view heading);
