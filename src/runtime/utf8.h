#pragma once

#include <cstdint>
#include <optional>
#include <string>

// UTF-8 one byte at a time: texts written in the source as they read are
// turned into screen bytes with it at compile time, and the terminal's
// input at run time. Overlong forms, surrogates and values past U+10FFFF
// are not text (they could smuggle in an ASCII byte) and give nothing.
class Utf8Decoder {
 public:
  // Gives the character this byte completes, if any. A byte that cannot
  // start or continue a character is dropped.
  constexpr std::optional<char32_t> Add(uint8_t byte) {
    if (left_ > 0 && IsContinuation(byte)) {
      value_ = value_ << 6 | (byte & 0x3F);
      return --left_ == 0 ? Finish() : std::nullopt;
    }
    // Anything else ends a character cut short.
    left_ = 0;
    if (byte < 0x80) return byte;
    if (byte >= 0xC2 && byte <= 0xDF) Start(2, byte & 0x1F);
    if (byte >= 0xE0 && byte <= 0xEF) Start(3, byte & 0x0F);
    if (byte >= 0xF0 && byte <= 0xF4) Start(4, byte & 0x07);
    return std::nullopt;
  }

  // Whether a character has begun and waits for more bytes.
  constexpr bool Partial() const { return left_ > 0; }
  constexpr void Reset() { left_ = 0; }

  static constexpr bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

 private:
  constexpr void Start(int length, char32_t leadBits) {
    length_ = length;
    left_ = length - 1;
    value_ = leadBits;
  }

  constexpr std::optional<char32_t> Finish() const {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value_ < Smallest[length_] || value_ > 0x10FFFF || (value_ >= 0xD800 && value_ <= 0xDFFF)) return std::nullopt;
    return value_;
  }

  int length_ = 0;
  int left_ = 0;  // continuation bytes still to come
  char32_t value_ = 0;
};

// Appends the UTF-8 form of a Unicode character.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
