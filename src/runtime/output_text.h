#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Code page 437 text as it leaves the program: in UTF-8 with the PC glyphs
// where the locale speaks UTF-8, else in plain ASCII stand-ins, so that a
// terminal or a file in another code set never gets bytes it reads
// differently. A few stand-ins are longer than the glyph ("<=" for "≤").
std::string OutputText(std::string_view cp437, bool utf8);

// One cell of a row drawn in ASCII: its character, and the column of the
// code page row whose look it takes, so that text moved aside keeps its
// colours.
struct AsciiCell {
  char Char;
  size_t From;
};

// A row of screen cells in ASCII, one character per cell, as a terminal
// without UTF-8 draws it. A stand-in longer than its glyph pushes the text
// after it right, into the nearest runs of blanks that can spare one while
// keeping a blank between words, so "i≥2  x" reads "i>=2 x". Frames and
// bars keep their columns: where no blank is left to give, whole
// characters are pushed off before one or at the row's end, never part of
// a stand-in ("<" would say the opposite of "≤").
std::vector<AsciiCell> AsciiCells(std::string_view cp437);
