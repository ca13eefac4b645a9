#include "pages/listing.h"

#include "model/workbench.h"
#include "pages/page_frame.h"
#include "text_screen/console.h"
#include "text_screen/number_io.h"

void ListArray(const Workbench& bench, std::string_view heading) {
  WriteHeading(heading);

  // Seven 11-character entries make a row of the 77-column window, so the
  // console's own wrapping and scrolling lay the listing out.
  SetWindow(2, 2, 78, 23);
  for (int i = 1; i <= bench.ArraySize; ++i) {
    NormalText();
    PutNumber(i, 5);
    PutText(":");
    BrightText();
    PutNumber(bench.Working[i], 5);
  }
}
