/*
 * Shows the closing word centred in the full-screen frame, parks the cursor at the bottom, waits a
 * second and clears the window.
 */
#include "pages/closing_page.h"

#include "pages/page_frame.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

void ShowClosingPage(Console& console, Workbench&) {
  DrawFrame(console, 1, 1, 24, 79);
  console.MoveCursor(38, 12);
  console.PutText(Cp437Text("Vége").View());
  console.NewLine();
  console.MoveCursor(1, 24);
  console.Pause(1000);
  console.ClearWindow();
}
