#include "menus/menu_tables.h"

#include <array>
#include <cstdint>

#include "menus/menu_engine.h"
#include "menus/menu_help.h"
#include "model/fill_table.h"
#include "model/method_table.h"
#include "pages/closing_page.h"
#include "pages/comparison_page.h"
#include "pages/fill_page.h"
#include "pages/menu_notes.h"
#include "pages/page_frame.h"
#include "pages/size_entry.h"
#include "runtime/upper_case.h"
#include "pages/sort_page.h"
#include "pages/step_view.h"

namespace {

template <class Entry>
constexpr bool EveryRow(const Entry&) {
  return true;
}

constexpr bool HasSortPage(const MethodEntry& row) { return row.SortPage.has_value(); }

// One item per row of a table (the methods or the fills) that the menu
// takes, in the table's order, each bound to the page for its row by the
// row's number, and "Vége" last. Too many rows for a menu record, or two
// items with one hot letter, does not compile.
template <class Entry, size_t Count>
constexpr MenuRecord TableMenu(ShortText title, const std::array<Entry, Count>& rows, MenuAction::PageFor pageFor,
                               MenuNote note = nullptr, bool (*takes)(const Entry&) = EveryRow<Entry>) {
  MenuRecord menu{title, 0, {}, 10, 5, note};
  for (size_t r = 0; r < Count; ++r) {
    if (!takes(rows[r])) continue;
    if (menu.ItemCount + 1 >= MenuCapacity) throw "a menu of its rows and Vége must fit a menu record";
    menu.Items[menu.ItemCount++] = {rows[r].MenuText, rows[r].HotPos, MenuAction(pageFor, static_cast<int>(r) + 1),
                                    rows[r].HelpNumber, rows[r].Help};
  }
  menu.Items[menu.ItemCount++] = {Cp437Text("Vége"), 1, ShowClosingPage, 99, &EndSubmenuHelp};
  for (int item = 0; item < menu.ItemCount; ++item)
    for (int other = 0; other < item; ++other)
      if (UpperCaseChar(HotLetter(menu.Items[item])) == UpperCaseChar(HotLetter(menu.Items[other])))
        throw "two items of a menu share a hot letter";
  return menu;
}

// A method's page as a table menu's action, which names its row by number.
template <void (*Page)(Console&, Workbench&, MethodId)>
void ForMethodNumbered(Console& console, Workbench& bench, int number) {
  Page(console, bench, MethodNumbered(number));
}

}  // namespace

// All boxes share their top-left corner; the last item of each is "Vége".
// The main menu says under its box what the array holds.
constinit const MenuRecord MainMenu{
    Cp437Text("Főmenü"),
    6,
    {{
        {Cp437Text("Paramétermegadás"), 1, EnterArraySize, 1, &SizeHelp},
        {Cp437Text("Feltöltés"), 1, OpenFillMenu, 3, &FillMenuHelp},
        {Cp437Text("Rendezési módszer"), 1, OpenSortMenu, 2, &SortMenuHelp},
        {Cp437Text("Egybevetés"), 1, CompareMethods, 12, &CompareHelp},
        {Cp437Text("Lépésenként"), 1, OpenStepMenu, 13, &StepMenuHelp},
        {Cp437Text("Vége"), 1, ShowClosingPage, 99, &EndProgramHelp},
    }},
    10,
    5,
    ArrayNote,
};

constinit const MenuRecord SortMenu = TableMenu(Cp437Text("Rendezések"), Methods, ForMethodNumbered<ShowSortPage>, nullptr, HasSortPage);

// Every method, each shown at work step by step, with the elements
// they will be shown on under the box.
constinit const MenuRecord StepMenu = TableMenu(Cp437Text("Lépésenként"), Methods, ForMethodNumbered<ShowStepView>, LessonNote);

constinit const MenuRecord FillMenu = TableMenu(Cp437Text("Föltöltések"), Fills, ShowFillPage);

// The frame only sets the whole screen as the window: the submenu clears
// it at once, so its box stands alone.
void OpenSortMenu(Console& console, Workbench& bench) {
  DrawFrame(console, 1, 1, 24, 79);
  RunMenu(console, SortMenu, bench);
}

void OpenFillMenu(Console& console, Workbench& bench) {
  DrawFrame(console, 1, 1, 24, 79);
  RunMenu(console, FillMenu, bench);
}

void OpenStepMenu(Console& console, Workbench& bench) {
  DrawFrame(console, 1, 1, 24, 79);
  RunMenu(console, StepMenu, bench);
}
