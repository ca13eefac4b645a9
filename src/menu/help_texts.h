#pragma once

#include "menu/help_text.h"

// The items' own help texts. Help numbers are shared between menus (every
// "Vége" shows 99, and 7 and 8 stand in both submenus); texts are not.
extern const HelpText SizeHelp;
extern const HelpText FillMenuHelp;
extern const HelpText SortMenuHelp;
extern const HelpText CompareHelp;
extern const HelpText StepMenuHelp;
extern const HelpText EndProgramHelp;
extern const HelpText EndSubmenuHelp;

extern const HelpText SimpleExchangeHelp;
extern const HelpText MinimumSelectionHelp;
extern const HelpText BubbleHelp;
extern const HelpText ImprovedBubbleHelp;
extern const HelpText InsertionHelp;

extern const HelpText AscendingHelp;
extern const HelpText DescendingHelp;
extern const HelpText IdenticalHelp;
extern const HelpText RandomHelp;
extern const HelpText NearlySortedHelp;
