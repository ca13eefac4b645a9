#pragma once

#include "text_screen/console.h"

#include "menus/menu_record.h"

// The whole menu tree: the main menu opens the other three.
extern const MenuRecord MainMenu;
extern const MenuRecord SortMenu;
extern const MenuRecord FillMenu;
extern const MenuRecord StepMenu;

// The main menu's actions that open the others.
void OpenSortMenu(Console& console, Workbench& bench);
void OpenFillMenu(Console& console, Workbench& bench);
void OpenStepMenu(Console& console, Workbench& bench);
