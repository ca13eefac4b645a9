#pragma once

#include <cstdint>

// What the terminal is sent for a code page 437 byte: the PC glyph where
// the locale speaks UTF-8, else a plain ASCII stand-in, so that a terminal
// in another code set never shows bytes it reads differently.
char32_t TerminalGlyph(uint8_t byte, bool utf8);

// Whether the locale's code set, as nl_langinfo(CODESET) names it, is UTF-8.
bool IsUtf8Codeset(const char* codeset);
