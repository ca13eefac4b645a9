#pragma once

#include <string>

// Figures the program itself shows, read from its own output.

// The program's time of each method at 100, 200, 400 and 800 random
// elements (`sortbench --table --csv`) against the median of single sorts
// of never-seen arrays by the bench's own plain loops, and the times'
// growth per doubling: `runs` runs on a quiet machine and as many with one
// busy loop beside them.
void PrintFirstRunTimes(const std::string& binary, int runs);

// Bubble's time per comparison over the improved bubble's, as
// `sortbench --table --csv` reports them at 100, 200, 400 and 1000 entries
// on the random and the descending fill: `runs` runs on a quiet machine and
// as many with one busy loop beside them.
void PrintBubbleRatios(const std::string& binary, int runs);

// The comparison page's "leggyorsabb:" on `pages` pages in a row at 1000
// and at 200 entries of one random fill, with one busy loop beside them.
void PrintVerdictPages(const std::string& binary, int pages);
