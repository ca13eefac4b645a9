#include "console/shown_text.h"

#include <cstdint>

#include "console/cp437.h"
#include "console/utf8.h"

std::string ShownText(std::string_view cp437, bool utf8) {
  std::string text;
  for (char byte : cp437) {
    if (utf8)
      AppendUtf8(text, Cp437Glyph(static_cast<uint8_t>(byte)));
    else
      text += Cp437Ascii(static_cast<uint8_t>(byte));
  }
  return text;
}

std::string AsciiCells(std::string_view cp437) {
  std::string cells(cp437.size(), ' ');
  for (size_t i = 0; i < cp437.size();) {
    const std::string_view standIn = Cp437Ascii(static_cast<uint8_t>(cp437[i]));
    const bool fits = i + standIn.size() <= cp437.size() &&
                      cp437.substr(i + 1, standIn.size() - 1).find_first_not_of(' ') == std::string_view::npos;
    if (fits) {
      cells.replace(i, standIn.size(), standIn);
      i += standIn.size();
    } else {
      cells[i++] = '?';
    }
  }
  return cells;
}
