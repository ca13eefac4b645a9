#include "pages/page_frame.h"

#include <string_view>

#include "runtime/range_check.h"
#include "text_screen/console.h"

void DrawFrame(Console& console, uint8_t x, uint8_t y, uint8_t h, uint8_t w) {
  const int right = CheckRange(x + w, 0, 255);
  const int bottom = CheckRange(y + h, 0, 255);
  console.SetWindow(x, y, right, bottom);
  console.ClearWindow();
  // The window's last column and row stay blank, so no frame character is
  // written where the console would wrap or scroll.
  for (int i = 1; i <= w; ++i) {
    console.MoveCursor(i, 1);
    console.PutChar(FrameChar);
    console.MoveCursor(i, h);
    console.PutChar(FrameChar);
  }
  for (int i = 2; i <= h; ++i) {
    console.MoveCursor(1, i);
    console.PutChar(FrameChar);
    console.MoveCursor(w, i);
    console.PutChar(FrameChar);
  }
}

void WriteHeading(Console& console, std::string_view heading) {
  console.SetWindow(1, 1, 80, 25);
  console.MoveCursor((80 - static_cast<int>(heading.size())) / 2 + 2, 1);
  console.BrightText();
  console.PutText(heading);
  console.DimText();
}

void WaitWithSpinner(Console& console) {
  constexpr std::string_view Spinner = "|/-\\";
  console.SetWindow(1, 1, 80, 25);
  // Keys are looked at only between full turns, so the indicator is always
  // seen turning at least once.
  do {
    for (char c : Spinner) {
      console.MoveCursor(40, 24);
      console.PutChar(static_cast<uint8_t>(c));
      console.Pause(100);
    }
  } while (!console.KeyWaiting());
  console.NextKey();
  console.ClearWindow();
}
