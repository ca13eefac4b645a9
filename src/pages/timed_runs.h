#pragma once

#include <string_view>

#include "model/method_measure.h"

// The actions of the sorting menu, Method 1..5: simple exchange, minimum
// selection, bubble, improved bubble and insertion. Each shows its title,
// sorts the working array between two clock readings, lists the result
// with the time it took, what the method did and its precise time, and
// waits for a key.
template <int Method>
void SortEntry();

// The whole of a sort page under its title: sorts the working array
// between two clock readings, lists it with the time and the method's
// figures, and puts the unsorted array back into Working.
template <int Method>
void SortAndReport();

extern template void SortEntry<1>();
extern template void SortEntry<2>();
extern template void SortEntry<3>();
extern template void SortEntry<4>();
extern template void SortEntry<5>();
extern template void SortAndReport<1>();
extern template void SortAndReport<2>();
extern template void SortAndReport<3>();
extern template void SortAndReport<4>();
extern template void SortAndReport<5>();

// The clock readings around a sort, in hundredths of a second since midnight.
void MarkStart();
void MarkStop();

// Lists the working array under the method's name and reports the time.
void ReportRun(std::string_view name);

// "Összehasonlítások száma: C, cserék száma: X." at the cursor.
void PutCounts(const SortCounts& counts);

// The comparisons and exchanges and the precise time, a line each, under
// the report.
void ReportFigures(const MethodFigures& measure);
