#include "model/sort_methods.h"

std::string_view MethodName(int method) { return MethodNames[CheckRange(method, 1, MethodCount) - 1].View(); }

SortCounts CountedSort(int method, ElementArray& a, int n) {
  CountingWatch watch;
  SortWith(method, a, n, watch);
  return watch.Counts;
}
