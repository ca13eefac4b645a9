#pragma once

#include "text_screen/console.h"

#include "model/workbench.h"

// The filling menu's page for fill 1..FillCount: fills Pattern at positions
// 1..ArraySize by the fill's rule, copies it into Working, lists it and
// waits for a key.
void ShowFillPage(Console& console, Workbench& bench, int fill);
