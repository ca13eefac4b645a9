/*
 * Checks TerminalGlyph's two modes: without UTF-8 each PC byte becomes one printable ASCII
 * character, and with UTF-8 it becomes its code page 437 glyph. Also checks how IsUtf8Codeset
 * reads locale codeset names, including a null one.
 */
#include "terminal/terminal_glyph.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace {

TEST(TerminalGlyph, WithoutUtf8EveryByteIsPrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = TerminalGlyph(static_cast<uint8_t>(byte), false);
    EXPECT_GE(glyph, U' ') << byte;
    EXPECT_LE(glyph, U'~') << byte;
  }
  // Example fallbacks: 130, 'é', turns into a plain 'e', and the shade block 177 turns into '#'.
  EXPECT_EQ(TerminalGlyph(130, false), U'e');
  EXPECT_EQ(TerminalGlyph(177, false), U'#');
}

TEST(TerminalGlyph, WithUtf8EveryByteIsItsPcGlyphAndNeverAControl) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = TerminalGlyph(static_cast<uint8_t>(byte), true);
    EXPECT_EQ(glyph, Cp437Glyph(static_cast<uint8_t>(byte))) << byte;
    // C0 controls below 0x20 and the range 0x7F..0x9F would act as terminal controls; bytes such
    // as 1 and 127 show picture glyphs instead.
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << byte;
  }
  EXPECT_EQ(TerminalGlyph(130, true), U'é');
  EXPECT_EQ(TerminalGlyph(177, true), U'▒');
  EXPECT_EQ(TerminalGlyph(1, true), U'☺');
  EXPECT_EQ(TerminalGlyph(127, true), U'⌂');
}

TEST(TerminalGlyph, RecognisesUtf8Codesets) {
  EXPECT_TRUE(IsUtf8Codeset("UTF-8"));
  EXPECT_TRUE(IsUtf8Codeset("utf8"));
  EXPECT_FALSE(IsUtf8Codeset("ANSI_X3.4-1968"));  // the C locale
  EXPECT_FALSE(IsUtf8Codeset("ISO-8859-2"));
  // A null codeset counts as not UTF-8 and does not fail.
  EXPECT_FALSE(IsUtf8Codeset(nullptr));
}

}  // namespace
