#include "menu/menu_tables.h"

#include "menu/menu_actions.h"
#include "menu/menu_engine.h"
#include "menu/screen_helpers.h"
#include "workbench/fill_generators.h"
#include "workbench/size_entry.h"
#include "workbench/timed_runs.h"

namespace {

constexpr MenuItem Unused{{}, 0, NoAction, 0};

}  // namespace

// All boxes share their top-left corner; the last item of each is "Vége".
constinit const MenuRecord MainMenu{
    Cp437Text("Fômenü"),
    4,
    {{
        {Cp437Text("Paramétermegadás"), 1, EnterArraySize, 1},
        {Cp437Text("Feltöltés"), 1, OpenFillMenu, 3},
        {Cp437Text("Rendezési módszer"), 1, OpenSortMenu, 2},
        {Cp437Text("Vége"), 1, ShowEnd, 99},
        Unused,
        Unused,
    }},
    10,
    5,
};

constinit const MenuRecord SortMenu{
    Cp437Text("Rendezések"),
    6,
    {{
        {Cp437Text("Egyszerü cserés"), 1, SortEntry<1>, 4},
        {Cp437Text("Minimumkiválasztásos"), 1, SortEntry<2>, 5},
        {Cp437Text("Buborék"), 1, SortEntry<3>, 6},
        {Cp437Text("Javított buborék"), 1, SortEntry<4>, 7},
        {Cp437Text("Beillesztéses"), 3, SortEntry<5>, 8},
        {Cp437Text("Vége"), 1, ShowEnd, 99},
    }},
    10,
    5,
};

constinit const MenuRecord FillMenu{
    Cp437Text("Föltöltések"),
    6,
    {{
        {Cp437Text("Növekedôen"), 1, FillAscending, 7},
        {Cp437Text("Csökkenôen"), 1, FillDescending, 8},
        {Cp437Text("Azonosakkal"), 1, FillIdentical, 9},
        {Cp437Text("Véletlennel"), 3, FillRandom, 10},
        {Cp437Text("Majdnem rendezve"), 1, FillNearlySorted, 11},
        {Cp437Text("Vége"), 1, ShowEnd, 99},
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
