#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/csv_form.h"
#include "cli/table_measure.h"
#include "model/method_measure.h"

// For spreadsheets and plotting tools: the header
// fill,method,size,comparisons,exchanges,time_us,spread_pct,seed and a line
// per row, in plain ASCII tokens, the numbers with a decimal point; or the
// same columns in the form a Hungarian spreadsheet opens.
void WriteTableCsv(const std::vector<TableRow>& rows, uint32_t seed, const CsvForm& form, std::ostream& out);

// For people: for each size, a line with the size and the seed, so that
// the run can be repeated, then its rows aligned under a header, with the
// program's Hungarian names and its decimal comma; after several sizes, how
// many times each row's counts and time grew from one size to the next.
// As UTF-8, or in the ASCII stand-ins of the program's characters where
// the locale is not UTF-8. The rows come size by size, each size with the
// same fills and methods in the same order, as MeasureTable gives them.
void WriteTableText(const std::vector<TableRow>& rows, uint32_t seed, bool utf8, std::ostream& out);

// How many times from grew to reach to, two decimals after a comma:
// "4,02"; "-" when from is 0.
std::string GrowthText(double from, double to);

// How many times a time grew, with the spread the two times' spreads give
// it: "3,98 ±0,12". A dash unless both times stand well above what the
// clock resolves, where a ratio would only be the noise of the subtraction.
std::string TimeGrowthText(const MethodFigures& from, const MethodFigures& to);
constexpr double RatioFloorMicroseconds = 100 * ResolvedMicroseconds;
