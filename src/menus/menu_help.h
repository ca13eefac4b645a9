#pragma once

#include "model/help_text.h"

// The help texts of the items that are neither a method nor a fill (those
// stand in their tables). Help numbers are shared between menus (every
// "Vége" shows 99, and 7 and 8 stand in both submenus); texts are not.
extern const HelpText SizeHelp;
extern const HelpText FillMenuHelp;
extern const HelpText SortMenuHelp;
extern const HelpText CompareHelp;
extern const HelpText StepMenuHelp;
extern const HelpText EndProgramHelp;
extern const HelpText EndSubmenuHelp;
