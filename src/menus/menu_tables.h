#pragma once

#include "menus/menu_record.h"

// The whole menu tree: the main menu opens the other three.
extern const MenuRecord MainMenu;
extern const MenuRecord SortMenu;
extern const MenuRecord FillMenu;
extern const MenuRecord StepMenu;

// The main menu's actions that open the others.
void OpenSortMenu(Workbench& bench);
void OpenFillMenu(Workbench& bench);
void OpenStepMenu(Workbench& bench);
