/*
 * Draws a full-screen frame, writes "Vége" near its middle, pauses, then clears the window.
 */
#include "menus/closing_page.h"

#include "pages/page_frame.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

void ShowEnd(Workbench&) {
  DrawFrame(1, 1, 24, 79);
  MoveCursor(38, 12);
  PutText(Cp437Text("Vége").View());
  NewLine();
  MoveCursor(1, 24);
  Pause(1000);
  ClearWindow();
}
