#pragma once

#include "text_screen/console.h"

#include "model/workbench.h"

// The actions that belong to the menus themselves rather than to the
// workbench.
void ShowEnd(Console& console, Workbench& bench);  // the closing page behind every menu's "Vége"
