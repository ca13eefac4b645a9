#pragma once

#include "menu/menu_record.h"

// The whole menu tree: the main menu opens the other two.
extern const MenuRecord MainMenu;
extern const MenuRecord SortMenu;
extern const MenuRecord FillMenu;

// The main menu's actions that open the other two.
void OpenSortMenu();
void OpenFillMenu();
