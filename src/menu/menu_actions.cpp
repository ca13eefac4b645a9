#include "menu/menu_actions.h"

#include "console/console.h"
#include "menu/menu_engine.h"
#include "menu/menu_tables.h"
#include "menu/screen_helpers.h"
#include "menu/short_text.h"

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

void ShowEnd() {
  DrawFrame(1, 1, 24, 79);
  MoveCursor(38, 12);
  PutText(Cp437Text("Vége").View());
  NewLine();
  MoveCursor(1, 24);
  Pause(1000);
  ClearWindow();
}

void NoAction() {}
