/*
 * Turns a Screen's stored code page 437 cells into UTF-8 text, words and padded strings for test
 * assertions, and names the kind of screen shown by probing frame shades at fixed cells. CellsText
 * is the base that RowText, ScreenText and WordsOf build on. Describe checks ScreenIsBlank, then
 * the help box, framed pages and menu boxes in that order, using ShadeAt and CellsText. Utf8Length
 * counts characters, not bytes, so built rows and padding line up by column.
 */
#include "support/screen_text.h"

#include <cstdio>
#include <sstream>

#include "pages/page_frame.h"
#include "runtime/cp437.h"
#include "runtime/utf8.h"

std::string CellsText(const Screen& screen, int row, int from_column, int to_column) {
  std::string text;
  for (int column = from_column; column <= to_column; ++column)
    AppendUtf8(text, Cp437Glyph(screen.At(column, row).Char));
  return text;
}

std::string RowText(const Screen& screen, int row) { return CellsText(screen, row, 1, ScreenColumns); }

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += RowText(screen, row) + "\n";
  return text;
}

std::string RowBytes(const Screen& screen, int row, int from_column, int to_column) {
  std::string bytes;
  for (int column = from_column; column <= to_column; ++column)
    bytes += static_cast<char>(screen.At(column, row).Char);
  return bytes;
}

int Utf8Length(std::string_view text) {
  int length = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "▒", three bytes,
  // counts as one character.
  for (char c : text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return length;
}

// Example: heading "Ab" at column 3 gives shade at columns 1..2, the heading at 3..4, shade at
// 5..79, then the blank column 80.
std::string TopRowWithHeading(std::string_view heading, int column) {
  std::string row;
  for (int c = 1; c < column; ++c) row += "▒";
  row += heading;
  for (int c = column + Utf8Length(heading); c <= 79; ++c) row += "▒";
  return row + " ";
}

std::string ListingEntry(int position, int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%5d:%5d", position, value);
  return text;
}

bool ScreenIsBlank(const Screen& screen) {
  for (int row = 1; row <= ScreenRows; ++row)
    for (int column = 1; column <= ScreenColumns; ++column)
      if (screen.At(column, row).Char != ' ') return false;
  return true;
}

namespace {

bool ShadeAt(const Screen& screen, int column, int row) { return screen.At(column, row).Char == FrameChar; }

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

std::string Describe(const Screen& screen) {
  if (ScreenIsBlank(screen)) return "blank";
  // The help box is tested before the full frame, so a help box standing over a page is named as
  // help.
  if (ShadeAt(screen, 30, 10) && ShadeAt(screen, 79, 22) && ShadeAt(screen, 30, 22))
    return "help " + Trimmed(CellsText(screen, 14, 31, 78));
  if (ShadeAt(screen, 1, 24) && ShadeAt(screen, 79, 24)) {
    // The size prompt is framed like a page, so its label text sets it apart before any heading is
    // looked for.
    if (CellsText(screen, 12, 20, 41) == "Tömbméret (100..1000):") return "size prompt";
    // The heading is the first run of non-shade cells on row 1 after the leading shade; a row all
    // of shade has none.
    int from = 1;
    while (from <= 79 && ShadeAt(screen, from, 1)) ++from;
    if (from > 79) return "framed page";
    int to = from;
    while (to < 79 && !ShadeAt(screen, to + 1, 1)) ++to;
    return "page " + CellsText(screen, 1, from, to) + " at " + std::to_string(from);
  }
  if (ShadeAt(screen, 10, 5)) {
    // Skips the menu box's top-left shade run from column 10, then takes the title up to the cell
    // before the next shade.
    int from = 10;
    while (from < 80 && ShadeAt(screen, from, 5)) ++from;
    int to = from;
    while (to < 80 && !ShadeAt(screen, to + 1, 5)) ++to;
    return "menu " + CellsText(screen, 5, from, to);
  }
  return "unknown";
}

std::string Utf8(std::string_view cp437) {
  std::string text;
  for (char c : cp437) AppendUtf8(text, Cp437Glyph(static_cast<uint8_t>(c)));
  return text;
}

// Pads by characters, so a multi-byte glyph takes one column like a plain letter.
std::string Padded(std::string text, int width) { return text + std::string(width - Utf8Length(text), ' '); }

std::vector<std::string> WordsOf(const Screen& screen, int row) {
  // Columns 2..78 leave out the frame's edges at columns 1 and 79.
  std::istringstream words(CellsText(screen, row, 2, 78));
  std::vector<std::string> found;
  for (std::string word; words >> word;) found.push_back(word);
  return found;
}
