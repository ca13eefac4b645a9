#include "workbench/sort_methods.h"

SortCounts SimpleExchangeSort(ElementArray& a, int n) {
  SortCounts counts;
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (counts.Greater(a[i], a[j])) counts.Exchange(a[i], a[j]);
  return counts;
}

SortCounts MinimumSelectionSort(ElementArray& a, int n) {
  SortCounts counts;
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (counts.Less(a[j], a[m])) m = j;
    counts.Exchange(a[i], a[m]);
  }
  return counts;
}

SortCounts BubbleSort(ElementArray& a, int n) {
  SortCounts counts;
  for (int i = n; i >= 2; --i)
    for (int j = 1; j <= i - 1; ++j)
      if (counts.Greater(a[j], a[j + 1])) counts.Exchange(a[j], a[j + 1]);
  return counts;
}

// Past the last exchange of a pass everything is in place already, so the
// next pass stops there; a pass without exchanges ends the sort.
SortCounts ImprovedBubbleSort(ElementArray& a, int n) {
  SortCounts counts;
  int i = n;
  while (i >= 2) {
    int last = 0;
    for (int j = 1; j <= i - 1; ++j) {
      if (counts.Greater(a[j], a[j + 1])) {
        counts.Exchange(a[j], a[j + 1]);
        last = j;
      }
    }
    i = last;
  }
  return counts;
}

SortCounts InsertionSort(ElementArray& a, int n) {
  SortCounts counts;
  for (int i = 2; i <= n; ++i) {
    // j >= 1 is tested first: position 0 does not exist.
    for (int j = i - 1; j >= 1 && counts.Greater(a[j], a[j + 1]); --j) counts.Exchange(a[j], a[j + 1]);
  }
  return counts;
}
