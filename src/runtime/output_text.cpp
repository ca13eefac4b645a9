#include "runtime/output_text.h"

#include <algorithm>
#include <cstdint>

#include "runtime/cp437.h"
#include "runtime/utf8.h"

namespace {

uint8_t Byte(char c) { return static_cast<uint8_t>(c); }
std::string_view StandIn(char byte) { return Cp437Ascii(Byte(byte)); }
bool Blank(char byte) { return StandIn(byte) == " "; }

// The stand-in of one code page byte and the column it came from.
struct Piece {
  std::string_view Text;
  size_t From;
};

// The cells of columns first..last-1, which hold no frame or bar.
void FitBetweenWalls(std::string_view cp437, size_t first, size_t last, std::vector<AsciiCell>& cells) {
  std::vector<Piece> pieces;
  size_t excess = 0;
  for (size_t column = first; column < last;) {
    if (!Blank(cp437[column])) {
      pieces.push_back({StandIn(cp437[column]), column});
      excess += pieces.back().Text.size() - 1;
      ++column;
      continue;
    }
    size_t end = column;
    while (end < last && Blank(cp437[end])) ++end;
    // One blank stays between two words; a run before a frame or the row's
    // end parts none and may give all it has.
    const size_t spare = end - column - (end < last ? 1 : 0);
    const size_t taken = std::min(excess, spare);
    excess -= taken;
    // The blanks that stay are the last of the run, by the text that keeps its place.
    for (size_t blank = column + taken; blank < end; ++blank) pieces.push_back({" ", blank});
    column = end;
  }
  // With no blanks left to take up the excess, whole characters are pushed
  // off at the wall or the row's end: part of a stand-in could mean another sign.
  size_t length = last - first + excess;
  while (length > last - first) {
    length -= pieces.back().Text.size();
    pieces.pop_back();
  }
  for (const Piece& piece : pieces)
    for (char c : piece.Text) cells.push_back({c, piece.From});
  while (cells.size() < last) cells.push_back({' ', cells.size()});
}

}  // namespace

std::string OutputText(std::string_view cp437, bool utf8) {
  std::string text;
  for (char byte : cp437) {
    if (utf8)
      AppendUtf8(text, Cp437Glyph(Byte(byte)));
    else
      text += StandIn(byte);
  }
  return text;
}

std::vector<AsciiCell> AsciiCells(std::string_view cp437) {
  std::vector<AsciiCell> cells;
  for (size_t first = 0; first < cp437.size();) {
    size_t wall = first;
    while (wall < cp437.size() && !Cp437Graphic(Byte(cp437[wall]))) ++wall;
    FitBetweenWalls(cp437, first, wall, cells);
    if (wall < cp437.size()) cells.push_back({StandIn(cp437[wall])[0], wall});
    first = wall + 1;
  }
  return cells;
}
