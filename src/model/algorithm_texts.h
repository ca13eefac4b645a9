#pragma once

#include <array>
#include <string_view>

#include "runtime/short_text.h"

// Each method's text in the notation of Hungarian textbooks, as the step
// view shows it beside the bars, and how far the array is in order by the
// method's own rule. Line k of a text is bit k of a step's Lines.

constexpr int MaxAlgorithmLines = 10;

// Where a method's i leaves the array in order: below i for simple
// exchange and minimum selection (final), above i for the bubbles (final),
// below i for insertion (in order among themselves); before the part it
// splits for quick sort, which splits the left side first (final); and
// nowhere before the end for merge sort, whose last merge puts every
// element in place.
enum class InOrderSide { BelowI, AboveI, BeforePart, Nowhere };

// How a recursive method works on parts e..u: quick sort splits one and
// leaves the other side waiting; merge sort merges the halves of one,
// left k and right of it, into a second array, B, whose position is its
// third variable, and which the step view draws under A.
enum class Parts { None, Splits, Merges };

struct AlgorithmText {
  std::array<ShortText, MaxAlgorithmLines> Lines;  // two blanks a level
  int LineCount;
  std::string_view ThirdVariable;  // "m", "cs", "y" or none
  // Whether the bars mark the third variable's place: m is the minimum's
  // position, while cs, where the last exchange was, stays unmarked, and y
  // is an element, not a place.
  bool MarksThird;
  InOrderSide InOrder;
  Parts ByParts = Parts::None;
};

extern const AlgorithmText SimpleExchangeText;
extern const AlgorithmText MinimumSelectionText;
extern const AlgorithmText BubbleText;
extern const AlgorithmText ImprovedBubbleText;
extern const AlgorithmText InsertionText;
extern const AlgorithmText ImprovedInsertionText;
extern const AlgorithmText QuickText;
extern const AlgorithmText MergeText;

// The positions first..last, none when last < first.
struct PositionSpan {
  int First;
  int Last;
  bool Empty() const { return Last < First; }
  friend bool operator==(const PositionSpan&, const PositionSpan&) = default;
};

// The positions in order, out of n, at a step whose i and part are given.
PositionSpan InOrderPart(const AlgorithmText& text, int i, const PositionSpan& part, int n);
