#pragma once

// The actions that belong to the menus themselves.
void OpenSortMenu();
void OpenFillMenu();
void ShowEnd();   // the closing page behind every menu's "Vége"
void NoAction();  // bound to the slots a menu does not use
