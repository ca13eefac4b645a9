#pragma once

#include "text_screen/console.h"

#include <string_view>

#include "model/method_measure.h"
#include "model/workbench.h"

// The sorting menu's page for a method: shows its
// title, sorts the working array between two clock readings, lists the
// result with the time it took, what the method did and its precise time,
// and waits for a key.
void ShowSortPage(Console& console, Workbench& bench, MethodId method);

// The whole of a sort page under its title: sorts the working array
// between two clock readings, lists it with the time and the method's
// figures, and puts the unsorted array back into Working.
void SortAndReport(Console& console, Workbench& bench, MethodId method);

// The clock readings around a sort, in hundredths of a second since midnight.
void MarkStart(Workbench& bench);
void MarkStop(Workbench& bench);

// Lists the working array under the method's name and reports the time.
void ReportRun(Console& console, const Workbench& bench, std::string_view name);

// "Összehasonlítások száma: C, cserék száma: X." at the cursor, or for a
// method that moves, "…, mozgatások száma: M.".
void PutCounts(Console& console, const SortCounts& counts, Rearranging rearranging);

// The comparisons and exchanges and the precise time, a line each, under
// the report.
void ReportFigures(Console& console, const MethodFigures& measure);
