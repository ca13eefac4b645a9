#include "pages/fill_page.h"

#include "model/fill_table.h"
#include "model/workbench.h"
#include "pages/listing.h"
#include "pages/page_frame.h"

void ShowFillPage(Console& console, Workbench& bench, int fill) {
  const FillEntry& entry = Fills[CheckRange(fill, 1, FillCount) - 1];
  DrawFrame(console, 1, 1, 24, 79);
  // Under --seed every fill starts from the seed, as the table's rows do.
  if (bench.FillSeed) bench.Random.State = *bench.FillSeed;
  entry.Rule(bench.Pattern, bench.ArraySize, bench.Random);
  bench.LastFill = {&entry, bench.ArraySize};
  bench.CopyPatternToWorking();
  ListArray(console, bench, entry.Heading.View());
  WaitWithSpinner(console);
}
