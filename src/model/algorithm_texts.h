#pragma once

#include <array>
#include <string_view>

#include "runtime/short_text.h"

// Each method's text in the notation of Hungarian textbooks, as the step
// view shows it beside the bars, and how far the array is in order by the
// method's own rule. Line k of a text is bit k of a step's Lines.

constexpr int MaxAlgorithmLines = 8;

// Where a method's i leaves the array in order: below i for simple
// exchange and minimum selection (final), above i for the bubbles (final),
// below i for insertion (in order among themselves).
enum class InOrderSide { BelowI, AboveI };

struct AlgorithmText {
  std::array<ShortText, MaxAlgorithmLines> Lines;  // two blanks a level
  int LineCount;
  std::string_view ThirdVariable;  // "m", "cs", "y" or none
  // Whether the bars mark the third variable's place: m is the minimum's
  // position, while cs, where the last exchange was, stays unmarked, and y
  // is an element, not a place.
  bool MarksThird;
  InOrderSide InOrder;
};

extern const AlgorithmText SimpleExchangeText;
extern const AlgorithmText MinimumSelectionText;
extern const AlgorithmText BubbleText;
extern const AlgorithmText ImprovedBubbleText;
extern const AlgorithmText InsertionText;
extern const AlgorithmText ImprovedInsertionText;

// The positions first..last (none when last < first) that are in order at a
// step whose i is given, out of n.
struct PositionSpan {
  int First;
  int Last;
};
PositionSpan InOrderPart(const AlgorithmText& text, int i, int n);
