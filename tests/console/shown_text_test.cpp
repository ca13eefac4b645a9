#include "console/shown_text.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/short_text.h"
#include "console/utf8.h"

namespace {

std::string Byte(int byte) { return std::string(1, static_cast<char>(byte)); }

// The code page 437 bytes of a UTF-8 text, as Cp437Text makes them at compile time.
std::string Cp437(std::string_view utf8) {
  std::string bytes;
  Utf8Decoder decoder;
  for (char byte : utf8)
    if (const auto glyph = decoder.Add(static_cast<uint8_t>(byte))) bytes += static_cast<char>(*Cp437FromUnicode(*glyph));
  return bytes;
}

TEST(ShownText, WithoutUtf8EveryByteIsPrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string shown = ShownText(Byte(byte), false);
    ASSERT_FALSE(shown.empty()) << byte;
    for (char c : shown) {
      EXPECT_GE(c, ' ') << byte;
      EXPECT_LE(c, '~') << byte;
    }
  }
}

TEST(ShownText, WithUtf8EveryByteIsItsPcGlyphAndNeverAControl) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437Glyph(static_cast<uint8_t>(byte));
    std::string expected;
    AppendUtf8(expected, glyph);
    EXPECT_EQ(ShownText(Byte(byte), true), expected) << byte;
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << byte;
  }
  EXPECT_EQ(ShownText(Byte(130) + Byte(177) + Byte(1) + Byte(127), true), "é▒☺⌂");
}

// A stand-in must not say something the glyph does not: "<" for "≤" turns
// "0 ≤ 0" into the false "0 < 0".
TEST(ShownText, StandInsKeepTheirMeaning) {
  const struct {
    std::string_view Glyph;
    std::string_view Ascii;
  } cases[] = {{"≤", "<="}, {"≥", ">="}, {"±", "+/-"}, {"½", "1/2"}, {"¼", "1/4"}, {"∞", "oo"},
               {"«", "<<"}, {"»", ">>"}, {"²", "^2"},  {"≈", "~="},
               {"é", "e"},  {"▒", "#"},  {"µ", "u"},  {"ß", "ss"}};
  for (const auto& c : cases) EXPECT_EQ(ShownText(Cp437(c.Glyph), false), c.Ascii) << c.Glyph;
  EXPECT_EQ(ShownText(Cp437Text("A[1] = 0 ≤ A[2] = 0").View(), false), "A[1] = 0 <= A[2] = 0");
}

// On a screen every byte is one cell: a longer stand-in takes the blanks
// after it, or shows that it cannot.
TEST(ShownText, AsciiCellsKeepOneCharacterPerCell) {
  const struct {
    std::string_view Cells;
    std::string_view Ascii;
  } cases[] = {
      {"0 ≤ 1", "0 <=1"},
      {"0 ≥ 1 és", "0 >=1 es"},
      {"x≤", "x?"},        // no cell after it
      {"≤y", "?y"},        // the cell after it is taken
      {"½  ", "1/2"},      // two blanks for a stand-in of three
      {"½ x", "? x"},
      {"é▒", "e#"},
  };
  for (const auto& c : cases) {
    const std::string cp437 = Cp437(c.Cells);
    const std::string cells = AsciiCells(cp437);
    EXPECT_EQ(cells, c.Ascii) << c.Cells;
    EXPECT_EQ(cells.size(), cp437.size()) << c.Cells;
  }
}

}  // namespace
