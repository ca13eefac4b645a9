#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "console/short_text.h"
#include "model/element_array.h"

// The five methods, each written once and run under a watch: the sort asks
// its watch for every comparison of two positions and has it make every
// exchange, so one copy of each algorithm serves counting, plain timing
// and showing the steps. A watch has
//   bool Greater(ElementArray& a, int i, int j)   whether a[i] > a[j]
//   void Exchange(ElementArray& a, int i, int j)  a[i] and a[j] change places
//   void Runs(uint16_t lines, int i, int j, int k) where the method stands
// and may do anything more there, such as count or record. Runs names the
// lines of the method's text (see algorithm_texts.h) it runs next, one bit
// a line, with the text's variables as they stand: i, j and the third one,
// m or cs; NotSet for one that has no value there.

constexpr int MethodCount = 5;

// The sorting menu's texts of methods 1..MethodCount: simple exchange,
// minimum selection, bubble, improved bubble, insertion. The menus, the
// pages and the table name the methods by them.
inline constexpr std::array<ShortText, MethodCount> MethodNames = {
    Cp437Text("Egyszerü cserés"), Cp437Text("Minimumkiválasztásos"), Cp437Text("Buborék"),
    Cp437Text("Javított buborék"), Cp437Text("Beillesztéses"),
};

// The text of method 1..MethodCount.
std::string_view MethodName(int method);

constexpr int NotSet = -1;

// Bit k stands for line k of the method's text.
constexpr uint16_t Lines(int line) { return static_cast<uint16_t>(1u << line); }
constexpr uint16_t Lines(int first, int second) { return Lines(first) | Lines(second); }

// Where the method stands matters only to the step view: the timed and the
// counting runs pass it by, and it compiles away.
struct IgnoresWhereItStands {
  void Runs(uint16_t, int = NotSet, int = NotSet, int = NotSet) {}
};

// Does nothing more: the sort inlines to a plain loop, for timing.
struct PlainWatch : IgnoresWhereItStands {
  bool Greater(ElementArray& a, int i, int j) { return a[i] > a[j]; }
  void Exchange(ElementArray& a, int i, int j) { std::swap(a[i], a[j]); }
};

// The comparisons and exchanges a method made: what tells the methods
// apart when they all end with the same sorted array.
struct SortCounts {
  long Comparisons = 0;
  long Exchanges = 0;
  friend bool operator==(const SortCounts&, const SortCounts&) = default;
};

struct CountingWatch : IgnoresWhereItStands {
  SortCounts Counts;
  bool Greater(ElementArray& a, int i, int j) {
    ++Counts.Comparisons;
    return a[i] > a[j];
  }
  void Exchange(ElementArray& a, int i, int j) {
    ++Counts.Exchanges;
    std::swap(a[i], a[j]);
  }
};

// Each sorts positions 1..n of the array ascending, in its classic form.

template <class Watch>
void SimpleExchangeSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 1; i <= n - 1; ++i) {
    watch.Runs(Lines(1), i);
    for (int j = i + 1; j <= n; ++j) {
      watch.Runs(Lines(2, 3), i, j);
      if (watch.Greater(a, i, j)) watch.Exchange(a, i, j);
    }
    watch.Runs(Lines(4), i);
  }
  watch.Runs(Lines(5));
}

// Every pass ends with an exchange, also of the minimum with itself.
template <class Watch>
void MinimumSelectionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    watch.Runs(Lines(1, 2), i, NotSet, m);
    for (int j = i + 1; j <= n; ++j) {
      watch.Runs(Lines(3, 4), i, j, m);
      if (watch.Greater(a, m, j)) m = j;
    }
    watch.Runs(Lines(5, 6), i, NotSet, m);
    watch.Exchange(a, i, m);
  }
  watch.Runs(Lines(7));
}

template <class Watch>
void BubbleSort(ElementArray& a, int n, Watch& watch) {
  for (int i = n; i >= 2; --i) {
    watch.Runs(Lines(1), i);
    for (int j = 1; j <= i - 1; ++j) {
      watch.Runs(Lines(2, 3), i, j);
      if (watch.Greater(a, j, j + 1)) watch.Exchange(a, j, j + 1);
    }
    watch.Runs(Lines(4), i);
  }
  watch.Runs(Lines(5));
}

// Past the last exchange of a pass everything is in place already, so the
// next pass stops there; a pass without exchanges ends the sort.
template <class Watch>
void ImprovedBubbleSort(ElementArray& a, int n, Watch& watch) {
  int i = n;
  watch.Runs(Lines(1), i);
  while (i >= 2) {
    int last = 0;
    watch.Runs(Lines(2, 3), i, NotSet, last);
    for (int j = 1; j <= i - 1; ++j) {
      watch.Runs(Lines(4, 5), i, j, last);
      if (watch.Greater(a, j, j + 1)) {
        watch.Exchange(a, j, j + 1);
        last = j;
      }
    }
    i = last;
    watch.Runs(Lines(6, 7), i, NotSet, last);
  }
  watch.Runs(Lines(2, 8), i);
}

template <class Watch>
void InsertionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 2; i <= n; ++i) {
    watch.Runs(Lines(1, 2), i, i - 1);
    // j >= 1 is tested first: position 0 does not exist.
    for (int j = i - 1; watch.Runs(Lines(3), i, j), j >= 1 && watch.Greater(a, j, j + 1); --j) {
      watch.Runs(Lines(4), i, j);
      watch.Exchange(a, j, j + 1);
    }
    watch.Runs(Lines(5), i);
  }
  watch.Runs(Lines(6));
}

// Method 1..MethodCount, in the sorting menu's order. Checking n once here
// tells the compiler every position the loops form lies in the array, so it
// can drop the checks inside them.
template <class Watch>
void SortWith(int method, ElementArray& a, int n, Watch& watch) {
  n = CheckRange(n, 0, MaxArraySize);
  switch (CheckRange(method, 1, MethodCount)) {
    case 1: SimpleExchangeSort(a, n, watch); break;
    case 2: MinimumSelectionSort(a, n, watch); break;
    case 3: BubbleSort(a, n, watch); break;
    case 4: ImprovedBubbleSort(a, n, watch); break;
    case 5: InsertionSort(a, n, watch); break;
  }
}

// Every method but minimum selection exchanges only the pair it has just
// compared; minimum selection compares to find a pass's minimum and
// exchanges once, at the end of the pass.
constexpr bool ExchangesComparedPairs(int method) { return method != 2; }

// Sorts the array and returns what the method did.
SortCounts CountedSort(int method, ElementArray& a, int n);
