#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/cp437.h"
#include "runtime/range_check.h"
#include "runtime/source_place.h"
#include "runtime/utf8.h"

// A text of at most 255 code page 437 bytes and its length: the form in
// which menu labels, titles and page headings are kept.
struct ShortText {
  uint8_t Length = 0;
  std::array<char, 255> Bytes{};

  constexpr std::string_view View() const { return {Bytes.data(), Length}; }

  // The byte at a 1-based position.
  constexpr uint8_t At(int position, SourcePlace where = SourcePlace::Here()) const {
    return static_cast<uint8_t>(Bytes[CheckRange(position, 1, 255, where) - 1]);
  }
};

// Texts are written in the source as they read, in UTF-8, and kept as the
// screen's bytes, so a table of Hungarian labels needs no hand-made escapes.
// A character without a byte, or a text over 255 bytes, does not compile.
consteval ShortText Cp437Text(std::string_view utf8) {
  ShortText text;
  Utf8Decoder decoder;
  for (char byte : utf8) {
    const std::optional<char32_t> c = decoder.Add(static_cast<uint8_t>(byte));
    if (!c) {
      if (!decoder.Partial()) throw "not UTF-8";
      continue;
    }
    if (text.Length == 255) throw "longer than 255 bytes";
    // value() throws for a character code page 437 lacks, which stops the compilation.
    text.Bytes[text.Length++] = static_cast<char>(Cp437FromUnicode(*c).value());
  }
  if (decoder.Partial()) throw "not UTF-8";
  return text;
}
