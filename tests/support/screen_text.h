#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text_screen/screen.h"

// The cells from..to of a row as UTF-8 text.
std::string CellsText(const Screen& screen, int row, int from_column, int to_column);

// Screen rows as UTF-8 text, trailing blanks kept, for whole-screen comparisons.
std::string ScreenText(const Screen& screen);
std::string RowText(const Screen& screen, int row);
// Row bytes as stored, code page 437.
std::string RowBytes(const Screen& screen, int row, int from_column = 1, int to_column = 80);

// The top row of a full-screen page: the frame's edge over columns 1..79
// with the heading written over it from the given column.
std::string TopRowWithHeading(std::string_view heading, int column);

// Characters, not bytes, of a UTF-8 text.
int Utf8Length(std::string_view text);

// Code page 437 text as UTF-8.
std::string Utf8(std::string_view cp437);

// A UTF-8 text with blanks after it to width characters.
std::string Padded(std::string text, int width);

// The words of a row between the frame's edges, left to right.
std::vector<std::string> WordsOf(const Screen& screen, int row);

// One entry of the array listing: position and value, five columns each.
std::string ListingEntry(int position, int value);

bool ScreenIsBlank(const Screen& screen);

// Names what the screen shows, by the cells that set the program's screens
// apart: "blank", "menu <title>", "help <number>", "size prompt",
// "page <heading> at <column>", "framed page" or "unknown".
std::string Describe(const Screen& screen);
