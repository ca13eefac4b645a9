#pragma once

#include "model/workbench.h"

// The actions that belong to the menus themselves rather than to the
// workbench.
void ShowEnd(Workbench& bench);  // the closing page behind every menu's "Vége"
