#pragma once

#include <string>
#include <string_view>

// Code page 437 text as it leaves the program: in UTF-8 with the PC glyphs
// where the locale speaks UTF-8, else in plain ASCII stand-ins, so that a
// terminal or a file in another code set never gets bytes it reads
// differently. A few stand-ins are longer than the glyph ("<=" for "≤").
std::string ShownText(std::string_view cp437, bool utf8);

// A row of screen cells in ASCII, one character per cell, as a terminal
// without UTF-8 draws it. A stand-in longer than one character takes the
// blank cells after it, so the step view's " ≤ " reads " <="; where they
// are not blank the cell shows '?', since a shortened stand-in could say
// something else ("<" for "≤").
std::string AsciiCells(std::string_view cp437);
