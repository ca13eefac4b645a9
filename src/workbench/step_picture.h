#pragma once

#include <string>

#include "model/element_array.h"
#include "model/sort_methods.h"
#include "model/sort_steps.h"

// The step view's screen: the elements as bars standing on a base line
// with their positions under them, and three status rows under the
// picture: the counts, what the last step did, the keys.

constexpr int StepElements = 25;

// A bar's height in half rows, 2..32: the smallest value stands one row
// tall and the largest sixteen, the rest in proportion; with all values
// equal every bar is full height.
int BarHalves(int value, int smallest, int largest);

// "A[3] = 17 > A[4] = 12: csere" and the like, in code page 437.
std::string StepText(const SortStep& step);

class StepPicture {
 public:
  // The scale comes from the values at the start: the sort only moves them.
  explicit StepPicture(const ElementArray& a);

  // Every bar dim, the base line and the positions.
  void DrawAll(const ElementArray& a) const;
  // Bar and position label; a bright bar is one being compared or exchanged.
  void DrawBar(const ElementArray& a, int position, bool bright) const;

 private:
  int smallest_;
  int largest_;
};

void ShowCounts(const SortCounts& counts);
// What the last step did; "Kész." at the end.
void ShowStatus(std::string_view text);
// The keys with the delay between steps when running; nothing at the end.
void ShowKeys(int delayMilliseconds);
void ClearKeys();
