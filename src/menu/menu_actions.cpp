/*
 * Shows the closing page: "Vége" in the middle of a full-screen frame, held for a pause, then
 * cleared.
 */
#include "menu/menu_actions.h"

#include "console/console.h"
#include "screen/screen_helpers.h"
#include "console/short_text.h"

void ShowEnd() {
  DrawFrame(1, 1, 24, 79);
  MoveCursor(38, 12);
  PutText(Cp437Text("Vége").View());
  NewLine();
  MoveCursor(1, 24);
  Pause(1000);
  ClearWindow();
}
