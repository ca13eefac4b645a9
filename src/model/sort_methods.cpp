/*
 * Runs a method under a counting watch, returning its tallies, or under a plain one for timing.
 */
#include "model/sort_methods.h"

SortCounts CountedSort(MethodId method, ElementArray& a, int n) {
  CountingWatch watch;
  SortWith(method, a, n, watch);
  return watch.Counts;
}

void PlainSort(MethodId method, ElementArray& a, int n) {
  PlainWatch watch;
  SortWith(method, a, n, watch);
}
