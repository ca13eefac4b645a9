#include "runtime/output_text.h"

#include <gtest/gtest.h>

#include "runtime/cp437.h"
#include "runtime/short_text.h"
#include "runtime/utf8.h"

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

TEST(OutputText, WithoutUtf8EveryByteIsPrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string shown = OutputText(Byte(byte), false);
    ASSERT_FALSE(shown.empty()) << byte;
    for (char c : shown) {
      EXPECT_GE(c, ' ') << byte;
      EXPECT_LE(c, '~') << byte;
    }
  }
}

TEST(OutputText, WithUtf8EveryByteIsItsPcGlyphAndNeverAControl) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437Glyph(static_cast<uint8_t>(byte));
    std::string expected;
    AppendUtf8(expected, glyph);
    EXPECT_EQ(OutputText(Byte(byte), true), expected) << byte;
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0)) << byte;
  }
  EXPECT_EQ(OutputText(Byte(130) + Byte(177) + Byte(1) + Byte(127), true), "é▒☺⌂");
}

// A stand-in must not say something the glyph does not: "<" for "≤" turns
// "0 ≤ 0" into the false "0 < 0".
TEST(OutputText, StandInsKeepTheirMeaning) {
  const struct {
    std::string_view Glyph;
    std::string_view Ascii;
  } cases[] = {{"≤", "<="}, {"≥", ">="}, {"±", "+/-"}, {"½", "1/2"}, {"¼", "1/4"}, {"∞", "oo"},
               {"«", "<<"}, {"»", ">>"}, {"²", "^2"},  {"≈", "~="},
               {"é", "e"},  {"▒", "#"},  {"µ", "u"},  {"ß", "ss"}};
  for (const auto& c : cases) EXPECT_EQ(OutputText(Cp437(c.Glyph), false), c.Ascii) << c.Glyph;
  EXPECT_EQ(OutputText(Cp437Text("A[1] = 0 ≤ A[2] = 0").View(), false), "A[1] = 0 <= A[2] = 0");
}

std::string Chars(const std::vector<AsciiCell>& cells) {
  std::string chars;
  for (const AsciiCell& cell : cells) chars += cell.Char;
  return chars;
}

// On a screen every byte is one cell: a longer stand-in pushes the text
// after it into the next run of blanks that can spare one; the last blank
// between two words stays, and frames and bars keep their columns.
TEST(OutputText, AsciiCellsMakeRoomForLongerStandIns) {
  const struct {
    std::string_view Cells;
    std::string_view Ascii;
  } cases[] = {
      {"▒ Ciklus amíg i≥2     ▒ ", "# Ciklus amig i>=2    # "},
      {"0 ≤ 1 és   x", "0 <= 1 es  x"},            // single blanks stay, the run of three gives
      {"▒ 2,9 ±4,8%   rendben ▒ ", "# 2,9 +/-4,8% rendben # "},
      {"±  a  b  ▒", "+/- a b  #"},                // a run down to one blank passes the rest on
      {"≤≥  ", "<=>="},                           // blanks at the row's end part no words
      {"│a≥ │ b │", "|a>=| b |"},                 // the next box stays put
      {"é▒", "e#"},
      {"▒ i≥2 x ▒ ", "# i>=2 x# "},                // the blank by the frame goes last
      // No blank to give: whole characters are pushed off at the frame or the row's end.
      {"▒i≥2▒", "#i>=#"},
      {"▒ab±▒", "#ab #"},                          // never "+/", which is no sign
      {"a  ≥b", "a  >="},                          // only blanks after a sign make room
      {"≥", " "},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string cp437 = Cp437(c.Cells);
    const std::vector<AsciiCell> cells = AsciiCells(cp437);
    EXPECT_EQ(Chars(cells), c.Ascii) << c.Cells;
    EXPECT_EQ(cells.size(), cp437.size()) << c.Cells;
  }
}

// Text that moves takes its look along: a highlighted "i≥2" stays
// highlighted to its last character, and a blank left where something gave
// way keeps the look of its own cell.
TEST(OutputText, AsciiCellsTellWhichCellEachCameFrom) {
  const struct {
    std::string_view Cells;
    std::vector<size_t> From;
  } cases[] = {
      {"a≥b  c", {0, 1, 1, 2, 4, 5}},
      {"▒ab±▒", {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    std::vector<size_t> from;
    for (const AsciiCell& cell : AsciiCells(Cp437(c.Cells))) from.push_back(cell.From);
    EXPECT_EQ(from, c.From) << c.Cells;
  }
}

}  // namespace
