#pragma once

#include "text_screen/console.h"

#include <cstdint>

#include "menus/menu_record.h"

// One run of the engine over its own copy of a menu. A submenu opened from
// an action is a run of its own, nested on the call stack.
struct MenuRun {
  MenuRecord Menu;
  uint8_t InnerWidth = 0;  // columns between the box's side edges
  uint8_t Chosen = 0;
  uint8_t FrameAttribute = 0;  // the box takes what was current when it was first drawn
};

// Draws the menu, lets the user choose and calls the chosen item's action,
// again and again until the last item has been chosen and its action is over.
void RunMenu(Console& console, const MenuRecord& menu, Workbench& bench);

// The longest of the title and the texts of the items in use.
uint8_t MenuWidth(const MenuRecord& menu);

void DrawMenu(Console& console, MenuRun& run, const Workbench& bench);

// Waits for a choice and returns its item number.
uint8_t SelectItem(Console& console, MenuRun& run, const Workbench& bench);

// Shows a help number and the item's text under it in a box of its own,
// until a key, and leaves the screen blank; the caller draws the menu again.
void ShowHelpNumber(Console& console, uint16_t help, const HelpText* text);
