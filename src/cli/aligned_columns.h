#pragma once

#include <string>
#include <string_view>
#include <vector>

// A table's cells in code page 437, a row of cells each.
using TextRow = std::vector<std::string>;

// The rows as lines of columns two blanks apart, shown as OutputText shows
// them and aligned once shown, since a stand-in may be longer than its
// glyph. sides has a character a column: '<' reads left-aligned, '>'
// right-aligned, as numbers do. No line ends in a blank.
std::vector<std::string> AlignedColumns(const std::vector<TextRow>& rows, std::string_view sides, bool utf8);

// Characters, not bytes, of text already shown in UTF-8 or ASCII.
size_t ShownWidth(std::string_view text);
