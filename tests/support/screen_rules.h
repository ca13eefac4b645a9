#pragma once

#include <string>

// What every screen of the program keeps, whatever led to it: row 25 stays
// blank; the frame of a full-screen page is whole, with at most a heading
// over its top edge and the spinner on its bottom edge; a menu box has
// exactly one item highlighted, every other one showing only its hot
// letter bright. Written over any view of the cells, so that the scripted
// display and a terminal emulator's screen are held to the same rules:
//   char32_t Char(int column, int row) const;  // blank for an empty cell
//   bool Bright(int column, int row) const;
// Gives the first rule broken, or "" when every one holds.
namespace screen_rules {

constexpr char32_t Shade = U'▒';

inline bool IsSpinner(char32_t c) { return c == U'|' || c == U'/' || c == U'-' || c == U'\\'; }

inline std::string At(int column, int row) { return " at " + std::to_string(column) + "," + std::to_string(row); }

// A page may open a box of its own over its interior, as the step view's
// key box: a whole shaded outline, its top-left corner the first shade met
// inside the frame. Gives the box's right column and bottom row, or 0, 0
// when there is none or its outline is broken.
struct Box {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Holds(int column, int row) const {
    return column >= Left && column <= Right && row >= Top && row <= Bottom;
  }
};

template <class Cells>
Box BoxInside(const Cells& cells) {
  for (int row = 2; row < 24; ++row)
    for (int column = 2; column <= 78; ++column) {
      if (cells.Char(column, row) != Shade) continue;
      Box box{column, row, column, row};
      while (box.Right < 78 && cells.Char(box.Right + 1, row) == Shade) ++box.Right;
      while (box.Bottom < 23 && cells.Char(column, box.Bottom + 1) == Shade) ++box.Bottom;
      if (box.Right - box.Left < 2 || box.Bottom - box.Top < 2) return {};
      for (int c = box.Left; c <= box.Right; ++c)
        if (cells.Char(c, box.Bottom) != Shade) return {};
      for (int r = box.Top; r <= box.Bottom; ++r)
        if (cells.Char(box.Right, r) != Shade) return {};
      return box;
    }
  return {};
}

// Rows 1..24 of a full-screen page.
template <class Cells>
std::string BrokenFrame(const Cells& cells) {
  const Box box = BoxInside(cells);
  for (int row = 1; row <= 24; ++row) {
    if (cells.Char(80, row) != U' ') return "a full-screen page writes past its frame" + At(80, row);
    for (int column = 1; column <= 79; ++column) {
      const char32_t c = cells.Char(column, row);
      const bool edge = row == 1 || row == 24 || column == 1 || column == 79;
      const bool box_edge = box.Holds(column, row) && (column == box.Left || column == box.Right ||
                                                       row == box.Top || row == box.Bottom);
      if (!edge && c == Shade && !box_edge) return "a shade inside the frame" + At(column, row);
      if (edge && c != Shade && row != 1 && !(row == 24 && column == 40 && IsSpinner(c)))
        return "the frame is broken" + At(column, row);
    }
  }
  // The top edge: shade at both ends, one heading at most in between.
  if (cells.Char(1, 1) != Shade || cells.Char(79, 1) != Shade) return "the frame's top corners are broken";
  int runs = 0;
  for (int column = 2; column <= 78; ++column)
    if (cells.Char(column, 1) != Shade && cells.Char(column - 1, 1) == Shade) ++runs;
  if (runs > 1) return "the frame's top edge is broken in " + std::to_string(runs) + " places";
  return "";
}

// Menu boxes stand at column 10, row 5; the right edge is where the top
// edge's shade ends after the title.
template <class Cells>
std::string BrokenMenu(const Cells& cells) {
  int right = 10;
  while (right < 80 && cells.Char(right + 1, 5) == Shade) ++right;
  while (right < 80 && cells.Char(right + 1, 5) != Shade && cells.Char(right + 1, 5) != U' ') ++right;
  while (right < 80 && cells.Char(right + 1, 5) == Shade) ++right;
  int highlighted = 0;
  int row = 6;
  for (; row <= 24 && cells.Char(10, row) == Shade && cells.Char(11, row) != Shade; ++row) {
    int letters = 0, bright = 0;
    for (int column = 11; column < right; ++column) {
      // A help box's frame may cover the ends of the lowest items.
      if (cells.Char(column, row) == U' ' || cells.Char(column, row) == Shade) continue;
      ++letters;
      bright += cells.Bright(column, row);
    }
    if (letters > 1 && bright == letters)
      ++highlighted;
    else if (bright != 1)
      return "menu item on row " + std::to_string(row) + " has " + std::to_string(bright) + " of " +
             std::to_string(letters) + " letters bright";
  }
  if (row == 6) return "a menu box without items";
  if (highlighted != 1) return std::to_string(highlighted) + " menu items highlighted";
  return "";
}

}  // namespace screen_rules

template <class Cells>
std::string BrokenScreenRule(const Cells& cells) {
  using namespace screen_rules;
  for (int column = 1; column <= 80; ++column)
    if (cells.Char(column, 25) != U' ') return "row 25 is not blank" + At(column, 25);
  // Only a full-screen page reaches column 1, row 1 or row 24: any shade
  // there is part of its frame, which must then be whole.
  for (int i = 1; i <= 79; ++i)
    if (cells.Char(i, 1) == Shade || cells.Char(i, 24) == Shade || (i <= 24 && cells.Char(1, i) == Shade))
      return BrokenFrame(cells);
  if (cells.Char(10, 5) == Shade) return BrokenMenu(cells);
  return "";
}
