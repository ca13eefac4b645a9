#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "cli/table_measure.h"

// The table's growth as an SVG for a handout: for each fill in the rows,
// a chart of the time of one sort (µs) against the size, a line for each
// method, and beside it one of the comparisons against the size; both
// axes start at zero, so a quadratic growth shows as such. A legend names
// the methods' colours once, above the charts; the texts are Hungarian,
// in UTF-8. Within a chart the points are drawn from its origin, upward
// being negative y, so a point's distance from each axis is its value in
// proportion.
void WriteTableChart(const std::vector<TableRow>& rows, uint32_t seed, std::ostream& out);
