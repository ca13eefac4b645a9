#pragma once

// The actions that belong to the menus themselves rather than to the
// workbench.
void ShowEnd();  // the closing page behind every menu's "Vége"
