#pragma once

#include <cstdint>

#include "model/element_array.h"
#include "model/method_table.h"

// The five methods, each written once and run under a watch: the sort asks
// its watch for every comparison of two positions and has it make every
// exchange, so one copy of each algorithm serves counting, plain timing
// and showing the steps. A watch has
//   bool Greater(ElementArray& a, int i, int j)   whether a[i] > a[j]
//   void Exchange(ElementArray& a, int i, int j)  a[i] and a[j] change places
// and may do anything more there, such as count or wait.

// An element on its way through a register of its own. Left alone, the
// code generator turned bubble's and insertion's neighbour pair a[j], a[j+1]
// into one 32-bit load and one 32-bit store (and not the improved bubble's,
// whose exchange also notes its place); the next comparison's load then
// half overlaps that store, the processor cannot forward it, and each
// exchange waits for the store to finish: bubble took four times as long
// as the improved bubble on the same comparisons and exchanges. Every
// comparison and exchange of every method goes through here, so that all
// five read and write single elements alike.
inline int16_t Held(int16_t value) {
  asm("" : "+r"(value));
  return value;
}

// Does nothing more: the sort inlines to a plain loop, for timing.
struct PlainWatch {
  bool Greater(ElementArray& a, int i, int j) { return Held(a[i]) > Held(a[j]); }
  void Exchange(ElementArray& a, int i, int j) {
    const int16_t first = Held(a[i]), second = Held(a[j]);
    a[i] = second;
    a[j] = first;
  }
};

// The comparisons and exchanges a method made: what tells the methods
// apart when they all end with the same sorted array.
struct SortCounts {
  long Comparisons = 0;
  long Exchanges = 0;
  friend bool operator==(const SortCounts&, const SortCounts&) = default;
};

struct CountingWatch {
  SortCounts Counts;
  PlainWatch Plain;
  bool Greater(ElementArray& a, int i, int j) {
    ++Counts.Comparisons;
    return Plain.Greater(a, i, j);
  }
  void Exchange(ElementArray& a, int i, int j) {
    ++Counts.Exchanges;
    Plain.Exchange(a, i, j);
  }
};

// Each sorts positions 1..n of the array ascending, in its classic form.

template <class Watch>
void SimpleExchangeSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (watch.Greater(a, i, j)) watch.Exchange(a, i, j);
}

// Every pass ends with an exchange, also of the minimum with itself.
template <class Watch>
void MinimumSelectionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (watch.Greater(a, m, j)) m = j;
    watch.Exchange(a, i, m);
  }
}

template <class Watch>
void BubbleSort(ElementArray& a, int n, Watch& watch) {
  for (int i = n; i >= 2; --i)
    for (int j = 1; j <= i - 1; ++j)
      if (watch.Greater(a, j, j + 1)) watch.Exchange(a, j, j + 1);
}

// Past the last exchange of a pass everything is in place already, so the
// next pass stops there; a pass without exchanges ends the sort.
template <class Watch>
void ImprovedBubbleSort(ElementArray& a, int n, Watch& watch) {
  int i = n;
  while (i >= 2) {
    int last = 0;
    for (int j = 1; j <= i - 1; ++j) {
      if (watch.Greater(a, j, j + 1)) {
        watch.Exchange(a, j, j + 1);
        last = j;
      }
    }
    i = last;
  }
}

template <class Watch>
void InsertionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 2; i <= n; ++i) {
    // j >= 1 is tested first: position 0 does not exist.
    for (int j = i - 1; j >= 1 && watch.Greater(a, j, j + 1); --j) watch.Exchange(a, j, j + 1);
  }
}

// Method 1..MethodCount, by its row of the method table. Checking n once
// here tells the compiler every position the loops form lies in the array,
// so it can drop the checks inside them.
template <class Watch>
void SortWith(int method, ElementArray& a, int n, Watch& watch) {
  n = CheckRange(n, 0, MaxArraySize);
  switch (MethodOf(method).Kernel) {
    case SortKernel::SimpleExchange: SimpleExchangeSort(a, n, watch); break;
    case SortKernel::MinimumSelection: MinimumSelectionSort(a, n, watch); break;
    case SortKernel::Bubble: BubbleSort(a, n, watch); break;
    case SortKernel::ImprovedBubble: ImprovedBubbleSort(a, n, watch); break;
    case SortKernel::Insertion: InsertionSort(a, n, watch); break;
  }
}

// Sorts the array and returns what the method did.
SortCounts CountedSort(int method, ElementArray& a, int n);
