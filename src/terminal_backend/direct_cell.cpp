/*
 * Builds the bytes that redraw one cell outside curses. These are a move from the resting cursor,
 * the attribute-on bytes, the glyph, the attribute-off bytes and a move back. The on and off
 * strings are captured from vid_puts once for each attribute set and colour pair.
 */
#include "terminal_backend/direct_cell.h"

#include <curses.h>

#include "terminal_backend/terminfo_string.h"

extern "C" char* tiparm(const char* capability, ...);

DirectCell::DirectCell() : cursor_to_(TerminfoString("cup")), step_back_(WithPadding(TerminfoString("cub1"))) {}

std::optional<std::string_view> DirectCell::Bytes(int row, int column, std::string_view glyph, unsigned attributes,
                                                   short pair, int cursorRow, int cursorColumn) {
  const Look& look = LookOf(attributes, pair);
  if (!look.Known || cursor_to_ == nullptr) return std::nullopt;
  std::string& bytes = bytes_;
  bytes.clear();
  // A cell just left of the cursor is reached by one step back instead of an expanded cup.
  if (row == cursorRow && column == cursorColumn - 1 && !step_back_.empty())
    bytes += step_back_;
  else if (row != cursorRow || column != cursorColumn)
    bytes += CursorTo(row, column);
  bytes += look.On;
  bytes += glyph;
  bytes += look.Off;
  // Writing the glyph leaves the cursor one column to the right, so no move back is needed when
  // that is the resting place.
  if (row != cursorRow || column + 1 != cursorColumn) bytes += CursorTo(cursorRow, cursorColumn);
  return bytes;
}

const DirectCell::Look& DirectCell::LookOf(unsigned attributes, short pair) {
  static const Look Unknown;
  const unsigned other = attributes & ~static_cast<unsigned>(A_BOLD | A_BLINK | A_REVERSE);
  // Other attributes, or pairs outside 0..63, have no slot in looks_. The unknown look then makes
  // Bytes give nothing.
  if (other != 0 || pair < 0 || pair >= 64) return Unknown;
  // E.g. pair 3 with bold and reverse is slot 3*8 + 1 + 4 = 29.
  const size_t index = static_cast<size_t>(pair) * 8 + ((attributes & A_BOLD) ? 1 : 0) +
                       ((attributes & A_BLINK) ? 2 : 0) + ((attributes & A_REVERSE) ? 4 : 0);
  Look& look = looks_[index];
  if (!look.Known) {
    // Between updates curses has the attributes normal; taking this look
    // on and off again leaves them so.
    look.On = Captured([&](CharacterSink sink) { vid_puts(static_cast<attr_t>(attributes), pair, nullptr, sink); });
    look.Off = Captured([](CharacterSink sink) { vid_puts(A_NORMAL, 0, nullptr, sink); });
    look.Known = true;
  }
  return look;
}

std::string DirectCell::CursorTo(int row, int column) const { return WithPadding(tiparm(cursor_to_, row, column)); }
