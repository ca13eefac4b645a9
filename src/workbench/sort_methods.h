#pragma once

#include <utility>

#include "core/shared_state.h"

// The comparisons and exchanges a method made: what tells the methods
// apart when they all end with the same sorted array.
struct SortCounts {
  long Comparisons = 0;
  long Exchanges = 0;

  bool Greater(int16_t a, int16_t b) {
    ++Comparisons;
    return a > b;
  }
  bool Less(int16_t a, int16_t b) {
    ++Comparisons;
    return a < b;
  }
  void Exchange(int16_t& a, int16_t& b) {
    ++Exchanges;
    std::swap(a, b);
  }
};

// Each sorts positions 1..n of the array ascending, in its classic form.
SortCounts SimpleExchangeSort(ElementArray& a, int n);
SortCounts MinimumSelectionSort(ElementArray& a, int n);
SortCounts BubbleSort(ElementArray& a, int n);
SortCounts ImprovedBubbleSort(ElementArray& a, int n);
SortCounts InsertionSort(ElementArray& a, int n);
