#include "terminal/terminal_glyph.h"

#include <strings.h>

#include "console/cp437.h"

char32_t TerminalGlyph(uint8_t byte, bool utf8) {
  return utf8 ? Cp437Glyph(byte) : static_cast<char32_t>(static_cast<unsigned char>(Cp437Ascii(byte)));
}

bool IsUtf8Codeset(const char* codeset) {
  return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}
