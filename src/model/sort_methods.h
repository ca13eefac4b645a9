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
//   bool ComparesWithHeld(ElementArray& a, int j, Relation r, int16_t y)
//                                                  whether a[j] r y, as a[j] > y
//   void Move(ElementArray& a, int from, int to)  a[to]:=a[from]
//   void Put(ElementArray& a, int to, int16_t y)  a[to]:=y
//   void ToSecond(const ElementArray& a, int i, ElementArray& b, int l)
//                                                  b[l]:=a[i], into the second array
//   void FromSecond(const ElementArray& b, int l, ElementArray& a, int i)
//                                                  a[i]:=b[l]
//   void Runs(uint16_t lines, int i, int j, int k) where the method stands
//   void Sets(int i, int j, int k)                 what a line just set
//   void Works(int e, int u)                       the part e..u it splits or merges
//   void Waits(int e, int u)                       a part it will split later
// and may do anything more there, such as count or record. Runs names the
// lines of the method's text (see algorithm_texts.h) it runs next, one bit
// a line, with the text's variables as they stand: i, j and the third one,
// m or cs, or the value of y; NotSet for one that has no value there. Sets follows a line that
// changes a variable after its comparison or exchange ("m:=j", "cs:=j",
// "j:=j-1"), with the variables as that line leaves them. Works and Waits
// keep the parts of the recursive methods: the part a step belongs to, and
// the parts quick sort has still to split, the last to wait first to go;
// a part leaves the waiting ones when its work begins.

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

// How a comparison relates its two elements. Quick sort's partition leaves
// an element equal to y where it stands, so it asks A[j]≥y and A[i]≤y.
enum class Relation : uint8_t { Greater, AtLeast, AtMost };

constexpr bool Holds(int first, Relation relation, int second) {
  switch (relation) {
    case Relation::Greater: return first > second;
    case Relation::AtLeast: return first >= second;
    case Relation::AtMost: return first <= second;
  }
  return false;
}

// Bit k stands for line k of the method's text.
constexpr uint16_t Lines(int line) { return static_cast<uint16_t>(1u << line); }
constexpr uint16_t Lines(int first, int second) { return Lines(first) | Lines(second); }

// Where the method stands matters only to the step view: the timed and the
// counting runs pass it by, and it compiles away.
struct IgnoresWhereItStands {
  void Runs(uint16_t, int = NotSet, int = NotSet, int = NotSet) {}
  void Sets(int = NotSet, int = NotSet, int = NotSet) {}
  void Works(int, int) {}
  void Waits(int, int) {}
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
  bool ComparesWithHeld(ElementArray& a, int j, Relation relation, int16_t y) { return Holds(a[j], relation, y); }
  void Move(ElementArray& a, int from, int to) { a[to] = Held(a[from]); }
  void Put(ElementArray& a, int to, int16_t y) { a[to] = y; }
  void ToSecond(const ElementArray& a, int i, ElementArray& b, int l) { b[l] = a[i]; }
  void FromSecond(const ElementArray& b, int l, ElementArray& a, int i) { a[i] = b[l]; }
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
  bool ComparesWithHeld(ElementArray& a, int j, Relation relation, int16_t y) {
    ++Counts.Comparisons;
    return Plain.ComparesWithHeld(a, j, relation, y);
  }
  void Move(ElementArray& a, int from, int to) {
    ++Counts.Moves;
    Plain.Move(a, from, to);
  }
  void Put(ElementArray& a, int to, int16_t y) {
    ++Counts.Moves;
    Plain.Put(a, to, y);
  }
  void ToSecond(const ElementArray& a, int i, ElementArray& b, int l) {
    ++Counts.Moves;
    Plain.ToSecond(a, i, b, l);
  }
  void FromSecond(const ElementArray& b, int l, ElementArray& a, int i) {
    ++Counts.Moves;
    Plain.FromSecond(b, l, a, i);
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
    while (watch.Runs(Lines(3), i, j, y), j >= 1 && watch.ComparesWithHeld(a, j, Relation::Greater, y)) {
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

// The part e..u split around its first element, y: from the right an
// element less than y moves to the hole on the left, from the left one
// greater than y to the hole on the right, until the holes meet, and y
// goes there, in its final place. Then each side of it that has two
// elements or more is split in turn, the left first.
template <class Watch>
void QuickSortPart(ElementArray& a, int e, int u, Watch& watch) {
  watch.Works(e, u);
  int i = e, j = u;
  watch.Runs(Lines(1, 2), i, j);
  const int16_t y = watch.Hold(a, e);
  while (watch.Runs(Lines(3), i, j, y), i < j) {
    while (watch.Runs(Lines(4), i, j, y), i < j && watch.ComparesWithHeld(a, j, Relation::AtLeast, y)) {
      --j;
      watch.Sets(i, j, y);
    }
    watch.Runs(Lines(5), i, j, y);
    if (i < j) {
      watch.Move(a, j, i);
      ++i;
      watch.Sets(i, j, y);
    }
    while (watch.Runs(Lines(6), i, j, y), i < j && watch.ComparesWithHeld(a, i, Relation::AtMost, y)) {
      ++i;
      watch.Sets(i, j, y);
    }
    watch.Runs(Lines(7), i, j, y);
    if (i < j) {
      watch.Move(a, i, j);
      --j;
      watch.Sets(i, j, y);
    }
  }
  watch.Runs(Lines(8), i, j, y);
  watch.Put(a, i, y);
  const bool left = e < i - 1, right = i + 1 < u;
  watch.Runs(Lines(9), i, j, y);
  if (left) {
    if (right) watch.Waits(i + 1, u);
    QuickSortPart(a, e, i - 1, watch);
  }
  watch.Runs(Lines(10));
  if (right) QuickSortPart(a, i + 1, u, watch);
}

template <class Watch>
void QuickSort(ElementArray& a, int n, Watch& watch) {
  if (n >= 2) QuickSortPart(a, 1, n, watch);
}

// The last position of a part's left half.
constexpr int MiddleOf(const PositionSpan& part) { return (part.First + part.Last) / 2; }

// The part e..u sorted as its two halves, each sorted first, merged into
// the second array, b, from the front: the smaller of the two first
// elements left goes next, the left one of equals; the rest of the half
// left over follows, and the part is copied back.

template <class Watch>
void MergeSortPart(ElementArray& a, ElementArray& b, int e, int u, Watch& watch) {
  watch.Runs(Lines(1));
  if (e >= u) return;
  const int k = MiddleOf({e, u});
  watch.Runs(Lines(2));
  MergeSortPart(a, b, e, k, watch);
  MergeSortPart(a, b, k + 1, u, watch);
  watch.Works(e, u);
  int i = e, j = k + 1, l = e;
  watch.Runs(Lines(3), i, j, l);
  while (watch.Runs(Lines(4), i, j, l), i <= k && j <= u) {
    watch.Runs(Lines(5), i, j, l);
    if (watch.Greater(a, i, j)) {
      watch.Runs(Lines(7), i, j, l);
      watch.ToSecond(a, j, b, l);
      ++j;
    } else {
      watch.Runs(Lines(6, 7), i, j, l);
      watch.ToSecond(a, i, b, l);
      ++i;
    }
    ++l;
    watch.Sets(i, j, l);
  }
  watch.Runs(Lines(8), i, j, l);
  for (; i <= k; ++i, ++l) watch.ToSecond(a, i, b, l);
  for (; j <= u; ++j, ++l) watch.ToSecond(a, j, b, l);
  watch.Runs(Lines(9), i, j, l);
  for (int p = e; p <= u; ++p) watch.FromSecond(b, p, a, p);
}

template <class Watch>
void MergeSort(ElementArray& a, int n, Watch& watch) {
  ElementArray b;
  MergeSortPart(a, b, 1, n, watch);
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
    case MethodId::Quick: QuickSort(a, n, watch); break;
    case MethodId::Merge: MergeSort(a, n, watch); break;
  }
}

// Sorts the array and returns what the method did.
SortCounts CountedSort(MethodId method, ElementArray& a, int n);

// Sorts the array counting nothing, for the sort page's clock readings.
// Compiled here, with the model's options, rather than in each caller.
void PlainSort(MethodId method, ElementArray& a, int n);
