/*
 * Splits screen rectangles into parts stacked from the top down, and says so in the area when a
 * page does not fit.
 */
#include "pages/screen_area.h"

#include <algorithm>
#include <numeric>

#include "runtime/short_text.h"

namespace {

constexpr ShortText DoesNotFit = Cp437Text("Ez a lap nem fér el ekkora képernyőn.");

}  // namespace

std::optional<std::vector<Area>> StackedRows(const Area& area, std::span<const int> heights, int gap) {
  const int parts = static_cast<int>(heights.size());
  const int spare = area.Height() - std::accumulate(heights.begin(), heights.end(), 0);
  if (spare < 0) return std::nullopt;
  // Blank rows of the first `wide` parts are gap, the others' one fewer.
  const int blank = parts == 0 ? 0 : std::min(gap, spare / parts);
  const int wide = parts == 0 || blank == gap ? parts : spare % parts;
  std::vector<Area> stacked;
  int top = area.Top;
  for (int part = 0; part < parts; ++part) {
    top += blank + (part < wide && blank < gap ? 1 : 0);
    stacked.push_back({area.Left, top, area.Right, top + heights[part] - 1});
    top += heights[part];
  }
  return stacked;
}

std::optional<std::vector<Area>> EvenRows(const Area& area, int parts, int least, int most) {
  // Zero parts is an empty split, not a failure.
  if (parts <= 0) return std::vector<Area>{};
  const int rows = std::min(most, area.Height() / parts);
  if (rows < least) return std::nullopt;
  std::vector<Area> split;
  for (int part = 0; part < parts; ++part) {
    const int top = area.Top + rows * part;
    split.push_back({area.Left, top, area.Right, top + rows - 1});
  }
  return split;
}

AreaSplit BottomRows(const Area& area, int rows) {
  // Below starts at Bottom - rows + 1, so with rows 2 it holds exactly the last two rows.
  return {{area.Left, area.Top, area.Right, area.Bottom - rows}, {area.Left, area.Bottom - rows + 1, area.Right, area.Bottom}};
}

void SayDoesNotFit(Console& console, const Area& area) {
  console.MoveCursor(area.Left, area.Top);
  // The message is cut to the area's width; a negative width gives an empty text.
  console.PutText(DoesNotFit.View().substr(0, static_cast<size_t>(std::max(0, area.Width()))));
}
