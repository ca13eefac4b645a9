/*
 * Each of the five fill actions has its rule write a new Pattern for the current ArraySize, then
 * records the heading and size in PatternFill and copies Pattern into Working. It then frames the
 * page and lists the array under the heading until a key. The actions differ only in the heading
 * and rule they pass to FillPage.
 */
#include "workbench/fill_generators.h"

#include "model/shared_state.h"
#include "screen/screen_helpers.h"
#include "console/short_text.h"
#include "model/fill_rules.h"
#include "workbench/listing.h"

namespace {

constexpr ShortText AscendingHeading = Cp437Text("Föltöltés növekedve");
constexpr ShortText DescendingHeading = Cp437Text("Föltöltés csökkenve");
constexpr ShortText IdenticalHeading = Cp437Text("Föltöltés azonosakkal");
constexpr ShortText RandomHeading = Cp437Text("Föltöltés véletlenekkel");
constexpr ShortText NearlySortedHeading = Cp437Text("Föltöltés majdnem rendezve");

// The page every fill shows: the new array under its heading, until a key.
void FillPage(const ShortText& heading, FillRule rule) {
  DrawFrame(1, 1, 24, 79);
  rule(Pattern, ArraySize);
  PatternFill = {heading.View(), ArraySize};
  // ListArray shows Working, not Pattern, so the copy has to come before the listing or the old
  // array would be shown.
  CopyPatternToWorking();
  ListArray(heading.View());
  WaitWithSpinner();
}

}  // namespace

void FillAscending() { FillPage(AscendingHeading, AscendingRule); }

void FillDescending() { FillPage(DescendingHeading, DescendingRule); }

void FillIdentical() { FillPage(IdenticalHeading, IdenticalRule); }

void FillRandom() { FillPage(RandomHeading, RandomRule); }

void FillNearlySorted() { FillPage(NearlySortedHeading, NearlySortedRule); }
