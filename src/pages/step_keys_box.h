#pragma once

#include "text_screen/console.h"

// F1 in the step view: a box with every key of the view, until any key.
// The caller draws the view again.
void ShowStepKeys(Console& console);
