#include "pages/page_frame.h"

#include <string_view>

#include "runtime/range_check.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

void DrawFrame(uint8_t x, uint8_t y, uint8_t h, uint8_t w) {
  const int right = CheckRange(x + w, 0, 255);
  const int bottom = CheckRange(y + h, 0, 255);
  SetWindow(x, y, right, bottom);
  ClearWindow();
  // The window's last column and row stay blank, so no frame character is
  // written where the console would wrap or scroll.
  for (int i = 1; i <= w; ++i) {
    MoveCursor(i, 1);
    PutChar(FrameChar);
    MoveCursor(i, h);
    PutChar(FrameChar);
  }
  for (int i = 2; i <= h; ++i) {
    MoveCursor(1, i);
    PutChar(FrameChar);
    MoveCursor(w, i);
    PutChar(FrameChar);
  }
}

void WriteHeading(std::string_view heading) {
  SetWindow(1, 1, 80, 25);
  MoveCursor((80 - static_cast<int>(heading.size())) / 2 + 2, 1);
  BrightText();
  PutText(heading);
  DimText();
}

void WaitWithSpinner() {
  constexpr std::string_view Spinner = "|/-\\";
  SetWindow(1, 1, 80, 25);
  // Keys are looked at only between full turns, so the indicator is always
  // seen turning at least once.
  do {
    for (char c : Spinner) {
      MoveCursor(40, 24);
      PutChar(static_cast<uint8_t>(c));
      Pause(100);
    }
  } while (!KeyWaiting());
  // The key is used up whole: an arrow that ends the page must not reach
  // the menu behind it as a letter.
  if (NextKey() == KeyCode::Extended) DiscardPendingSecondCode();
  ClearWindow();
}
