#pragma once

#include "text_screen/console.h"

#include "model/workbench.h"

// The page behind every menu's "Vége": the word alone in the frame for a
// second. It takes the workbench only to have the shape of a menu's action.
void ShowClosingPage(Console& console, Workbench& bench);
