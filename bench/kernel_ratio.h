#pragma once

// Times each method's kernel at N = 1000 on a random fill, as the sort page
// times it, beside a plain loop of the same method over a plain array and
// beside the counted run; prints one table of the ratios.
void PrintKernelRatios();
