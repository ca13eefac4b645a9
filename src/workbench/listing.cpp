#include "workbench/listing.h"

#include "console/console.h"
#include "console/number_io.h"
#include "core/shared_state.h"

void WriteHeading(std::string_view heading) {
  SetWindow(1, 1, 80, 25);
  MoveCursor((80 - static_cast<int>(heading.size())) / 2 + 2, 1);
  BrightText();
  PutText(heading);
  DimText();
}

void ListArray(std::string_view heading) {
  WriteHeading(heading);

  // Seven 11-character entries make a row of the 77-column window, so the
  // console's own wrapping and scrolling lay the listing out.
  SetWindow(2, 2, 78, 23);
  for (int i = 1; i <= ArraySize; ++i) {
    NormalText();
    PutNumber(i, 5);
    PutText(":");
    BrightText();
    PutNumber(Working[i], 5);
  }
}
