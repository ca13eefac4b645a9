#pragma once

#include <array>
#include <cstdint>
#include <source_location>
#include <string_view>

#include "console/cp437.h"
#include "console/range_check.h"

// A text of at most 255 code page 437 bytes and its length: the form in
// which menu labels, titles and page headings are kept.
struct ShortText {
  uint8_t Length = 0;
  std::array<char, 255> Bytes{};

  constexpr std::string_view View() const { return {Bytes.data(), Length}; }

  // The byte at a 1-based position.
  uint8_t At(int position, std::source_location where = std::source_location::current()) const {
    return static_cast<uint8_t>(Bytes[CheckRange(position, 1, 255, where) - 1]);
  }
};

// Texts are written in the source as they read, in UTF-8, and kept as the
// screen's bytes, so a table of Hungarian labels needs no hand-made escapes.
// A character without a byte, or a text over 255 bytes, does not compile.
consteval ShortText Cp437Text(std::string_view utf8) {
  ShortText text;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    char32_t c;
    int length;
    if (lead < 0x80) {
      c = lead, length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F, length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F, length = 3;
    } else {
      throw "not UTF-8";
    }
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
    i += length;
    if (text.Length == 255) throw "longer than 255 bytes";
    // value() throws for a character code page 437 lacks, which stops the compilation.
    text.Bytes[text.Length++] = static_cast<char>(c < 0x80 ? static_cast<uint8_t>(c) : Cp437FromUnicode(c).value());
  }
  return text;
}
