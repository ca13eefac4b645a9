/*
 * Gives each method's name in menu order, and runs a method with a counting watch that tallies its
 * comparisons and exchanges.
 */
#include "workbench/sort_methods.h"

#include <array>

#include "console/short_text.h"

namespace {

constexpr std::array<ShortText, MethodCount> Names = {
    Cp437Text("Egyszerü cserés"), Cp437Text("Minimumkiválasztásos"), Cp437Text("Buborék"),
    Cp437Text("Javított buborék"), Cp437Text("Beillesztéses"),
};

}  // namespace

// Methods are numbered from 1, and the table from 0.
std::string_view MethodName(int method) { return Names[CheckRange(method, 1, MethodCount) - 1].View(); }

SortCounts CountedSort(int method, ElementArray& a, int n) {
  CountingWatch watch;
  SortWith(method, a, n, watch);
  return watch.Counts;
}
