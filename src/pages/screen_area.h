#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text_screen/console.h"

// A rectangle of cells, its edges included, in the coordinates of the
// window it is drawn in. Pages place their parts by splitting the area
// inside the frame rather than by rows of their own, so that a part that
// grows (another method, another line) moves the parts below it.
struct Area {
  int Left = 1;
  int Top = 1;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left + 1; }
  constexpr int Height() const { return Bottom - Top + 1; }
  friend bool operator==(const Area&, const Area&) = default;
};

// Parts of the area from its top down, each exactly as many rows as asked
// and as wide as the area, with gap blank rows before each, or as many as
// the area has to spare, shared evenly. None when the parts alone do not fit.
std::optional<std::vector<Area>> StackedRows(const Area& area, std::span<const int> heights, int gap);

// The area split into rows of `rows` each, as many as there are parts, all
// of the same height: the most that fits and at most `most`. None when not
// even `least` fits.
std::optional<std::vector<Area>> EvenRows(const Area& area, int parts, int least, int most);

// The area's last `rows` rows, and the rest above them.
struct AreaSplit {
  Area Above;
  Area Below;
};
AreaSplit BottomRows(const Area& area, int rows);

// Said in the area in place of a page whose parts it cannot hold, so that
// nothing is drawn over anything else.
void SayDoesNotFit(Console& console, const Area& area);
