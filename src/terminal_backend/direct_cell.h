#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A spinner step changes one cell ten times a second, and through curses
// that costs more than the step itself: each update expands the terminal's
// attribute and cursor strings anew. This makes the bytes curses would send
// for such a change, with the attribute strings expanded once, so that the
// step can go to the terminal directly.
class DirectCell {
 public:
  DirectCell();

  // Draws glyph (its UTF-8 or ASCII bytes) in the look of a curses
  // attribute set and colour pair at a 0-based position, the terminal's
  // cursor coming from and going back to cursorRow, cursorColumn, with the
  // attributes normal before and after, as curses leaves them after an
  // update.
  // Gives nothing where the terminal cannot place its cursor that way; the
  // bytes stay valid until the next call.
  std::optional<std::string_view> Bytes(int row, int column, std::string_view glyph, unsigned attributes, short pair,
                                        int cursorRow, int cursorColumn);

 private:
  // What curses sends to take on an attribute set from normal, and back.
  struct Look {
    bool Known = false;
    std::string On;
    std::string Off;
  };
  const Look& LookOf(unsigned attributes, short pair);
  std::string CursorTo(int row, int column) const;

  // Looked up once: after a sleep every page the step touches costs more
  // than the step's own work, and the lookup walks the terminfo tables.
  const char* cursor_to_;  // cup
  std::string step_back_;  // cub1: one column to the left
  std::string bytes_;      // kept, so that a step allocates nothing
  std::array<Look, 64 * 8> looks_{};  // by colour pair and bold, blink, reverse
};
