#pragma once

// Times each method's kernel at N = 1000 on a random fill, as the sort page
// times it, beside a plain loop of the same method over a plain array and
// beside the counted run; prints one table of the ratios.
void PrintKernelRatios();

// Each method's time per comparison-plus-exchange on the descending and the
// random fill of 1000, as the comparison page measures it, and bubble's
// time per step over the improved bubble's: methods doing the same work
// should take the same time for it.
void PrintWorkTimes();
