#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "cli/table_rows.h"

// For spreadsheets and plotting tools: the header
// fill,method,size,comparisons,exchanges,time_us and a line per row, in
// plain ASCII tokens, the time with a decimal point.
void WriteTableCsv(const std::vector<TableRow>& rows, int size, std::ostream& out);

// For people: a line with the size and the seed, so that the run can be
// repeated, then the rows aligned under a header, with the program's
// Hungarian names and its decimal comma; as UTF-8, or in the ASCII
// stand-ins of the program's characters where the locale is not UTF-8.
void WriteTableText(const std::vector<TableRow>& rows, int size, uint32_t seed, bool utf8, std::ostream& out);
