#pragma once

#include <cstdint>
#include <optional>

// The glyph the PC screen shows for a code page 437 byte.
char32_t Cp437Glyph(uint8_t byte);

// A close ASCII character for terminals whose locale is not UTF-8.
char Cp437Ascii(uint8_t byte);

// The code page 437 byte for a typed Unicode character, if it has one.
std::optional<uint8_t> Cp437FromUnicode(char32_t c);
