#include "menu/menu_tables.h"

#include <array>

#include "menu/help_texts.h"
#include "menu/menu_actions.h"
#include "menu/menu_engine.h"
#include "screen/screen_helpers.h"
#include "workbench/comparison_page.h"
#include "workbench/fill_generators.h"
#include "workbench/size_entry.h"
#include "model/sort_methods.h"
#include "workbench/step_view.h"
#include "workbench/timed_runs.h"

namespace {

// What the sorting and the step menu show of method 1..5 beside its name.
struct MethodLabel {
  uint8_t HotPos;
  uint16_t HelpNumber;
  const HelpText* Help;
};

constexpr std::array<MethodLabel, MethodCount> MethodLabels = {{
    {1, 4, &SimpleExchangeHelp},
    {1, 5, &MinimumSelectionHelp},
    {1, 6, &BubbleHelp},
    {1, 7, &ImprovedBubbleHelp},
    {3, 8, &InsertionHelp},
}};

// The five methods in the sorting menu's order, each bound to the action
// given for it, and "Vége" last.
constexpr MenuRecord MethodMenu(ShortText title, const std::array<MenuAction, MethodCount>& actions) {
  MenuRecord menu{title, MethodCount + 1, {}, 10, 5};
  for (int m = 0; m < MethodCount; ++m) {
    const MethodLabel& label = MethodLabels[m];
    menu.Items[m] = {MethodNames[m], label.HotPos, actions[m], label.HelpNumber, label.Help};
  }
  menu.Items[MethodCount] = {Cp437Text("Vége"), 1, ShowEnd, 99, &EndSubmenuHelp};
  return menu;
}

}  // namespace

// All boxes share their top-left corner; the last item of each is "Vége".
constinit const MenuRecord MainMenu{
    Cp437Text("Fômenü"),
    6,
    {{
        {Cp437Text("Paramétermegadás"), 1, EnterArraySize, 1, &SizeHelp},
        {Cp437Text("Feltöltés"), 1, OpenFillMenu, 3, &FillMenuHelp},
        {Cp437Text("Rendezési módszer"), 1, OpenSortMenu, 2, &SortMenuHelp},
        {Cp437Text("Egybevetés"), 1, CompareMethods, 12, &CompareHelp},
        {Cp437Text("Lépésenként"), 1, OpenStepMenu, 13, &StepMenuHelp},
        {Cp437Text("Vége"), 1, ShowEnd, 99, &EndProgramHelp},
    }},
    10,
    5,
};

constinit const MenuRecord SortMenu =
    MethodMenu(Cp437Text("Rendezések"), {SortEntry<1>, SortEntry<2>, SortEntry<3>, SortEntry<4>, SortEntry<5>});

// The same methods, each shown at work step by step.
constinit const MenuRecord StepMenu =
    MethodMenu(Cp437Text("Lépésenként"), {StepEntry<1>, StepEntry<2>, StepEntry<3>, StepEntry<4>, StepEntry<5>});

constinit const MenuRecord FillMenu{
    Cp437Text("Föltöltések"),
    6,
    {{
        {Cp437Text("Növekedôen"), 1, FillAscending, 7, &AscendingHelp},
        {Cp437Text("Csökkenôen"), 1, FillDescending, 8, &DescendingHelp},
        {Cp437Text("Azonosakkal"), 1, FillIdentical, 9, &IdenticalHelp},
        {Cp437Text("Véletlennel"), 3, FillRandom, 10, &RandomHelp},
        {Cp437Text("Majdnem rendezve"), 1, FillNearlySorted, 11, &NearlySortedHelp},
        {Cp437Text("Vége"), 1, ShowEnd, 99, &EndSubmenuHelp},
    }},
    10,
    5,
};

// The frame only sets the whole screen as the window: the submenu clears
// it at once, so its box stands alone.
void OpenSortMenu() {
  DrawFrame(1, 1, 24, 79);
  RunMenu(SortMenu);
}

void OpenFillMenu() {
  DrawFrame(1, 1, 24, 79);
  RunMenu(FillMenu);
}

void OpenStepMenu() {
  DrawFrame(1, 1, 24, 79);
  RunMenu(StepMenu);
}
