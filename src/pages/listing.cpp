#include "pages/listing.h"

#include "model/workbench.h"
#include "pages/page_frame.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/number_output.h"

namespace {

constexpr ShortText NotFilledMark = Cp437Text(", a tömb még nincs föltöltve (csupa 0)");

}  // namespace

void ListArray(Console& console, const Workbench& bench, std::string_view heading) {
  WriteHeading(console, heading);

  // Seven 11-character entries make a row of the 77-column window, so the
  // console's own wrapping and scrolling lay the listing out.
  console.SetWindow(2, 2, 78, 23);
  for (int i = 1; i <= bench.ArraySize; ++i) {
    console.NormalText();
    PutNumber(console, i, 5);
    console.PutText(":");
    console.BrightText();
    PutNumber(console, bench.Working[i], 5);
  }
}

std::string SortingHeading(std::string_view heading, const Workbench& bench) {
  std::string text(heading);
  if (bench.NeverFilled()) text += NotFilledMark.View();
  return text;
}
