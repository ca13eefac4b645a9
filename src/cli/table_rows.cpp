/*
 * Builds the arrays and the measurements of the table command. Each fill's array is made by its
 * fill rule from a reseeded generator, and MeasureTable runs every method on it, fill by fill,
 * giving the rows in that order.
 */
#include "cli/table_rows.h"

#include "console/random.h"
#include "model/fill_rules.h"
#include "model/sort_methods.h"

namespace {

FillRule RuleOf(TableFill fill) {
  switch (fill) {
    case TableFill::Ascending: return AscendingRule;
    case TableFill::Descending: return DescendingRule;
    case TableFill::Equal: return IdenticalRule;
    case TableFill::Random: return RandomRule;
    case TableFill::NearlySorted: return NearlySortedRule;
  }
  return AscendingRule;  // not reached: every fill is named above
}

}  // namespace

ElementArray TableArray(TableFill fill, int size, uint32_t seed) {
  ElementArray array;
  // Reseeding before every fill makes each random fill the same for a given seed and size,
  // whatever was drawn before it.
  RandomState = seed;
  RuleOf(fill)(array, size);
  return array;
}

std::vector<TableRow> MeasureTable(int size, std::optional<TableFill> only, uint32_t seed, MonotonicClock& clock) {
  std::vector<TableRow> rows;
  for (const TableFillName& f : TableFillNames) {
    if (only && *only != f.Fill) continue;
    const auto measures = MeasureAllMethods(TableArray(f.Fill, size, seed), size, clock);
    // The measures count from 0, the methods from 1.
    for (int method = 1; method <= MethodCount; ++method) rows.push_back({f.Fill, method, measures[method - 1]});
  }
  return rows;
}
