#include "pages/fill_generators.h"

#include "model/fill_table.h"
#include "model/shared_state.h"
#include "pages/listing.h"
#include "pages/page_frame.h"

namespace {

// The page every fill shows: the new array under its heading, until a key.
void FillPage(const FillEntry& fill) {
  DrawFrame(1, 1, 24, 79);
  if (FillSeed)
    FillFromSeed(fill, Pattern, ArraySize, *FillSeed);
  else
    fill.Rule(Pattern, ArraySize);
  LastFill = {&fill, ArraySize};
  CopyPatternToWorking();
  ListArray(fill.Heading.View());
  WaitWithSpinner();
}

}  // namespace

void FillAscending() { FillPage(Fills[0]); }

void FillDescending() { FillPage(Fills[1]); }

void FillIdentical() { FillPage(Fills[2]); }

void FillRandom() { FillPage(Fills[3]); }

void FillNearlySorted() { FillPage(Fills[4]); }
