#pragma once

#include <cstdint>

#include "model/element_array.h"
#include "model/method_table.h"

// The methods, each written once and run under a watch: the sort asks
// its watch for every comparison and has it make every exchange and every
// move of an element, so one copy of each algorithm serves counting, plain
// timing and showing the steps. A watch has
//   bool Greater(ElementArray& a, int i, int j)   whether a[i] > a[j]
//   void Exchange(ElementArray& a, int i, int j)  a[i] and a[j] change places
//   int16_t Hold(ElementArray& a, int i)          y:=a[i], the element set aside
//   bool GreaterThanHeld(ElementArray& a, int j, int16_t y)  whether a[j] > y
//   void Move(ElementArray& a, int from, int to)  a[to]:=a[from]
//   void Put(ElementArray& a, int to, int16_t y)  a[to]:=y
//   void Runs(uint16_t lines, int i, int j, int k) where the method stands
//   void Sets(int i, int j, int k)                 what a line just set
// and may do anything more there, such as count or record. Runs names the
// lines of the method's text (see algorithm_texts.h) it runs next, one bit
// a line, with the text's variables as they stand: i, j and the third one,
// m or cs, or the value of y; NotSet for one that has no value there. Sets follows a line that
// changes a variable after its comparison or exchange ("m:=j", "cs:=j",
// "j:=j-1"), with the variables as that line leaves them.

// An element on its way through a register of its own. Every exchange goes
// through here, so that no method's neighbour pair is merged into one wide
// store the next comparison must wait for, and every method writes single
// elements alike (docs/PERFORMANCE.md, "Held: every exchange through registers").
inline int16_t Held(int16_t value) {
  asm("" : "+r"(value));
  return value;
}

// What the method guarantees and the code generator cannot prove. The
// sanitizer build checks it.
inline void CodeGeneratorMayAssume(bool holds) {
  if (!holds) __builtin_unreachable();
}

constexpr int NotSet = -1;

// Bit k stands for line k of the method's text.
constexpr uint16_t Lines(int line) { return static_cast<uint16_t>(1u << line); }
constexpr uint16_t Lines(int first, int second) { return Lines(first) | Lines(second); }

// Where the method stands matters only to the step view: the timed and the
// counting runs pass it by, and it compiles away.
struct IgnoresWhereItStands {
  void Runs(uint16_t, int = NotSet, int = NotSet, int = NotSet) {}
  void Sets(int = NotSet, int = NotSet, int = NotSet) {}
};

// Does nothing more: the sort inlines to a plain loop, for timing.
struct PlainWatch : IgnoresWhereItStands {
  bool Greater(ElementArray& a, int i, int j) { return a[i] > a[j]; }
  void Exchange(ElementArray& a, int i, int j) {
    const int16_t first = Held(a[i]), second = Held(a[j]);
    a[i] = second;
    a[j] = first;
  }
  int16_t Hold(ElementArray& a, int i) { return a[i]; }
  bool GreaterThanHeld(ElementArray& a, int j, int16_t y) { return a[j] > y; }
  void Move(ElementArray& a, int from, int to) { a[to] = Held(a[from]); }
  void Put(ElementArray& a, int to, int16_t y) { a[to] = y; }
};

// The comparisons, exchanges and moves a method made: what tells the
// methods apart when they all end with the same sorted array. A move is an
// element written to a place, one of the array's or y; an exchange is three
// moves (through a place of its own), and counts among the moves as that,
// so that methods that exchange and methods that move compare alike.
constexpr int MovesPerExchange = 3;
struct SortCounts {
  long Comparisons = 0;
  long Exchanges = 0;
  long Moves = 0;
  friend bool operator==(const SortCounts&, const SortCounts&) = default;
};

struct CountingWatch : IgnoresWhereItStands {
  SortCounts Counts;
  PlainWatch Plain;
  bool Greater(ElementArray& a, int i, int j) {
    ++Counts.Comparisons;
    return Plain.Greater(a, i, j);
  }
  void Exchange(ElementArray& a, int i, int j) {
    ++Counts.Exchanges;
    Counts.Moves += MovesPerExchange;
    Plain.Exchange(a, i, j);
  }
  int16_t Hold(ElementArray& a, int i) {
    ++Counts.Moves;
    return Plain.Hold(a, i);
  }
  bool GreaterThanHeld(ElementArray& a, int j, int16_t y) {
    ++Counts.Comparisons;
    return Plain.GreaterThanHeld(a, j, y);
  }
  void Move(ElementArray& a, int from, int to) {
    ++Counts.Moves;
    Plain.Move(a, from, to);
  }
  void Put(ElementArray& a, int to, int16_t y) {
    ++Counts.Moves;
    Plain.Put(a, to, y);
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

// Every pass ends with an exchange, also of the minimum with itself. A new
// minimum is rare past the first few places, and saying so keeps the code
// generator from sending every comparison on a detour round it
// (docs/PERFORMANCE.md, "Minimum selection: a new minimum is unlikely").
template <class Watch>
void MinimumSelectionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 1; i <= n - 1; ++i) {
    int m = i;
    watch.Runs(Lines(1, 2), i, NotSet, m);
    for (int j = i + 1; j <= n; ++j) {
      watch.Runs(Lines(3, 4), i, j, m);
      if (watch.Greater(a, m, j)) [[unlikely]] {
        m = j;
        watch.Sets(i, j, m);
      }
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
// next pass stops there; a pass without exchanges ends the sort. A pass
// never grows, but the code generator cannot see that: told so, it drops
// the range check from the inner loop, which then compiles to bubble's own.
template <class Watch>
void ImprovedBubbleSort(ElementArray& a, int n, Watch& watch) {
  int i = n;
  watch.Runs(Lines(1), i);
  while (i >= 2) {
    CodeGeneratorMayAssume(i <= n);
    int last = 0;
    watch.Runs(Lines(2, 3), i, NotSet, last);
    for (int j = 1; j <= i - 1; ++j) {
      watch.Runs(Lines(4, 5), i, j, last);
      if (watch.Greater(a, j, j + 1)) {
        watch.Exchange(a, j, j + 1);
        last = j;
        watch.Sets(i, j, last);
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
    int j = i - 1;
    watch.Runs(Lines(1, 2), i, j);
    // j >= 1 is tested first: position 0 does not exist.
    while (watch.Runs(Lines(3), i, j), j >= 1 && watch.Greater(a, j, j + 1)) {
      watch.Runs(Lines(4), i, j);
      watch.Exchange(a, j, j + 1);
      --j;
      watch.Sets(i, j);
    }
    watch.Runs(Lines(5), i);
  }
  watch.Runs(Lines(6));
}

// Insertion that sets the element aside in y and moves the greater ones
// right, one write each, instead of exchanging it past them.
template <class Watch>
void ImprovedInsertionSort(ElementArray& a, int n, Watch& watch) {
  for (int i = 2; i <= n; ++i) {
    int j = i - 1;
    watch.Runs(Lines(1, 2), i, j);
    const int16_t y = watch.Hold(a, i);
    // j >= 1 is tested first: position 0 does not exist.
    while (watch.Runs(Lines(3), i, j, y), j >= 1 && watch.GreaterThanHeld(a, j, y)) {
      watch.Runs(Lines(4), i, j, y);
      watch.Move(a, j, j + 1);
      --j;
      watch.Sets(i, j, y);
    }
    watch.Runs(Lines(5, 6), i, j, y);
    watch.Put(a, j + 1, y);
  }
  watch.Runs(Lines(7));
}

// Checking n once here tells the compiler every position the loops form
// lies in the array, so it can drop the checks inside them.
template <class Watch>
void SortWith(MethodId method, ElementArray& a, int n, Watch& watch) {
  n = CheckRange(n, 0, MaxArraySize);
  switch (method) {
    case MethodId::SimpleExchange: SimpleExchangeSort(a, n, watch); break;
    case MethodId::MinimumSelection: MinimumSelectionSort(a, n, watch); break;
    case MethodId::Bubble: BubbleSort(a, n, watch); break;
    case MethodId::ImprovedBubble: ImprovedBubbleSort(a, n, watch); break;
    case MethodId::Insertion: InsertionSort(a, n, watch); break;
    case MethodId::ImprovedInsertion: ImprovedInsertionSort(a, n, watch); break;
  }
}

// Sorts the array and returns what the method did.
SortCounts CountedSort(MethodId method, ElementArray& a, int n);

// Sorts the array counting nothing, for the sort page's clock readings.
// Compiled here, with the model's options, rather than in each caller.
void PlainSort(MethodId method, ElementArray& a, int n);
