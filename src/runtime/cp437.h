#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Code page 437 as the PC screen shows it: IBM graphics for 0..31 and 127,
// blank for 0, and a plain ASCII stand-in for terminals that cannot show
// Unicode. Everything here works at compile time too, so texts written in
// the source as UTF-8 can be turned into screen bytes by the compiler.
// The code page lacks Hungarian's ő and ű: they are kept in the bytes of its
// nearest letters, ô and û, and shown as themselves, since no Hungarian text
// can mean ô or û.

namespace cp437_detail {

struct GlyphEntry {
  char32_t Unicode;
  std::string_view Ascii;
};

inline constexpr std::array<GlyphEntry, 256> Glyphs = {{
    {0x0020, " "},  // 0
    {0x263A, "@"},  // 1
    {0x263B, "@"},  // 2
    {0x2665, "v"},  // 3
    {0x2666, "*"},  // 4
    {0x2663, "*"},  // 5
    {0x2660, "*"},  // 6
    {0x2022, "*"},  // 7
    {0x25D8, "#"},  // 8
    {0x25CB, "o"},  // 9
    {0x25D9, "#"},  // 10
    {0x2642, "m"},  // 11
    {0x2640, "f"},  // 12
    {0x266A, "d"},  // 13
    {0x266B, "d"},  // 14
    {0x263C, "*"},  // 15
    {0x25BA, ">"},  // 16
    {0x25C4, "<"},  // 17
    {0x2195, "|"},  // 18
    {0x203C, "!!"},  // 19
    {0x00B6, "P"},  // 20
    {0x00A7, "S"},  // 21
    {0x25AC, "-"},  // 22
    {0x21A8, "|"},  // 23
    {0x2191, "^"},  // 24
    {0x2193, "v"},  // 25
    {0x2192, "->"},  // 26
    {0x2190, "<-"},  // 27
    {0x221F, "L"},  // 28
    {0x2194, "<->"},  // 29
    {0x25B2, "^"},  // 30
    {0x25BC, "v"},  // 31
    {0x0020, " "},  // 32
    {0x0021, "!"},  // 33
    {0x0022, "\""},  // 34
    {0x0023, "#"},  // 35
    {0x0024, "$"},  // 36
    {0x0025, "%"},  // 37
    {0x0026, "&"},  // 38
    {0x0027, "'"},  // 39
    {0x0028, "("},  // 40
    {0x0029, ")"},  // 41
    {0x002A, "*"},  // 42
    {0x002B, "+"},  // 43
    {0x002C, ","},  // 44
    {0x002D, "-"},  // 45
    {0x002E, "."},  // 46
    {0x002F, "/"},  // 47
    {0x0030, "0"},  // 48
    {0x0031, "1"},  // 49
    {0x0032, "2"},  // 50
    {0x0033, "3"},  // 51
    {0x0034, "4"},  // 52
    {0x0035, "5"},  // 53
    {0x0036, "6"},  // 54
    {0x0037, "7"},  // 55
    {0x0038, "8"},  // 56
    {0x0039, "9"},  // 57
    {0x003A, ":"},  // 58
    {0x003B, ";"},  // 59
    {0x003C, "<"},  // 60
    {0x003D, "="},  // 61
    {0x003E, ">"},  // 62
    {0x003F, "?"},  // 63
    {0x0040, "@"},  // 64
    {0x0041, "A"},  // 65
    {0x0042, "B"},  // 66
    {0x0043, "C"},  // 67
    {0x0044, "D"},  // 68
    {0x0045, "E"},  // 69
    {0x0046, "F"},  // 70
    {0x0047, "G"},  // 71
    {0x0048, "H"},  // 72
    {0x0049, "I"},  // 73
    {0x004A, "J"},  // 74
    {0x004B, "K"},  // 75
    {0x004C, "L"},  // 76
    {0x004D, "M"},  // 77
    {0x004E, "N"},  // 78
    {0x004F, "O"},  // 79
    {0x0050, "P"},  // 80
    {0x0051, "Q"},  // 81
    {0x0052, "R"},  // 82
    {0x0053, "S"},  // 83
    {0x0054, "T"},  // 84
    {0x0055, "U"},  // 85
    {0x0056, "V"},  // 86
    {0x0057, "W"},  // 87
    {0x0058, "X"},  // 88
    {0x0059, "Y"},  // 89
    {0x005A, "Z"},  // 90
    {0x005B, "["},  // 91
    {0x005C, "\\"},  // 92
    {0x005D, "]"},  // 93
    {0x005E, "^"},  // 94
    {0x005F, "_"},  // 95
    {0x0060, "`"},  // 96
    {0x0061, "a"},  // 97
    {0x0062, "b"},  // 98
    {0x0063, "c"},  // 99
    {0x0064, "d"},  // 100
    {0x0065, "e"},  // 101
    {0x0066, "f"},  // 102
    {0x0067, "g"},  // 103
    {0x0068, "h"},  // 104
    {0x0069, "i"},  // 105
    {0x006A, "j"},  // 106
    {0x006B, "k"},  // 107
    {0x006C, "l"},  // 108
    {0x006D, "m"},  // 109
    {0x006E, "n"},  // 110
    {0x006F, "o"},  // 111
    {0x0070, "p"},  // 112
    {0x0071, "q"},  // 113
    {0x0072, "r"},  // 114
    {0x0073, "s"},  // 115
    {0x0074, "t"},  // 116
    {0x0075, "u"},  // 117
    {0x0076, "v"},  // 118
    {0x0077, "w"},  // 119
    {0x0078, "x"},  // 120
    {0x0079, "y"},  // 121
    {0x007A, "z"},  // 122
    {0x007B, "{"},  // 123
    {0x007C, "|"},  // 124
    {0x007D, "}"},  // 125
    {0x007E, "~"},  // 126
    {0x2302, "^"},  // 127
    {0x00C7, "C"},  // 128
    {0x00FC, "u"},  // 129
    {0x00E9, "e"},  // 130
    {0x00E2, "a"},  // 131
    {0x00E4, "a"},  // 132
    {0x00E0, "a"},  // 133
    {0x00E5, "a"},  // 134
    {0x00E7, "c"},  // 135
    {0x00EA, "e"},  // 136
    {0x00EB, "e"},  // 137
    {0x00E8, "e"},  // 138
    {0x00EF, "i"},  // 139
    {0x00EE, "i"},  // 140
    {0x00EC, "i"},  // 141
    {0x00C4, "A"},  // 142
    {0x00C5, "A"},  // 143
    {0x00C9, "E"},  // 144
    {0x00E6, "a"},  // 145
    {0x00C6, "A"},  // 146
    {0x0151, "o"},  // 147: ô on the PC, ő here
    {0x00F6, "o"},  // 148
    {0x00F2, "o"},  // 149
    {0x0171, "u"},  // 150: û on the PC, ű here
    {0x00F9, "u"},  // 151
    {0x00FF, "y"},  // 152
    {0x00D6, "O"},  // 153
    {0x00DC, "U"},  // 154
    {0x00A2, "c"},  // 155
    {0x00A3, "L"},  // 156
    {0x00A5, "Y"},  // 157
    {0x20A7, "P"},  // 158
    {0x0192, "f"},  // 159
    {0x00E1, "a"},  // 160
    {0x00ED, "i"},  // 161
    {0x00F3, "o"},  // 162
    {0x00FA, "u"},  // 163
    {0x00F1, "n"},  // 164
    {0x00D1, "N"},  // 165
    {0x00AA, "a"},  // 166
    {0x00BA, "o"},  // 167
    {0x00BF, "?"},  // 168
    {0x2310, "~"},  // 169
    {0x00AC, "~"},  // 170
    {0x00BD, "1/2"},  // 171
    {0x00BC, "1/4"},  // 172
    {0x00A1, "!"},  // 173
    {0x00AB, "<<"},  // 174
    {0x00BB, ">>"},  // 175
    {0x2591, "#"},  // 176
    {0x2592, "#"},  // 177
    {0x2593, "#"},  // 178
    {0x2502, "|"},  // 179
    {0x2524, "+"},  // 180
    {0x2561, "+"},  // 181
    {0x2562, "+"},  // 182
    {0x2556, "+"},  // 183
    {0x2555, "+"},  // 184
    {0x2563, "+"},  // 185
    {0x2551, "|"},  // 186
    {0x2557, "+"},  // 187
    {0x255D, "+"},  // 188
    {0x255C, "+"},  // 189
    {0x255B, "+"},  // 190
    {0x2510, "+"},  // 191
    {0x2514, "+"},  // 192
    {0x2534, "+"},  // 193
    {0x252C, "+"},  // 194
    {0x251C, "+"},  // 195
    {0x2500, "-"},  // 196
    {0x253C, "+"},  // 197
    {0x255E, "+"},  // 198
    {0x255F, "+"},  // 199
    {0x255A, "+"},  // 200
    {0x2554, "+"},  // 201
    {0x2569, "+"},  // 202
    {0x2566, "+"},  // 203
    {0x2560, "+"},  // 204
    {0x2550, "-"},  // 205
    {0x256C, "+"},  // 206
    {0x2567, "+"},  // 207
    {0x2568, "+"},  // 208
    {0x2564, "+"},  // 209
    {0x2565, "+"},  // 210
    {0x2559, "+"},  // 211
    {0x2558, "+"},  // 212
    {0x2552, "+"},  // 213
    {0x2553, "+"},  // 214
    {0x256B, "+"},  // 215
    {0x256A, "+"},  // 216
    {0x2518, "+"},  // 217
    {0x250C, "+"},  // 218
    {0x2588, "#"},  // 219
    {0x2584, "#"},  // 220
    {0x258C, "#"},  // 221
    {0x2590, "#"},  // 222
    {0x2580, "#"},  // 223
    {0x03B1, "a"},  // 224
    {0x00DF, "ss"},  // 225
    {0x0393, "G"},  // 226
    {0x03C0, "pi"},  // 227
    {0x03A3, "S"},  // 228
    {0x03C3, "s"},  // 229
    {0x00B5, "u"},  // 230
    {0x03C4, "t"},  // 231
    {0x03A6, "F"},  // 232
    {0x0398, "O"},  // 233
    {0x03A9, "O"},  // 234
    {0x03B4, "d"},  // 235
    {0x221E, "oo"},  // 236
    {0x03C6, "f"},  // 237
    {0x03B5, "e"},  // 238
    {0x2229, "n"},  // 239
    {0x2261, "="},  // 240
    {0x00B1, "+/-"},  // 241
    {0x2265, ">="},  // 242
    {0x2264, "<="},  // 243
    {0x2320, "("},  // 244
    {0x2321, ")"},  // 245
    {0x00F7, "/"},  // 246
    {0x2248, "~="},  // 247
    {0x00B0, "o"},  // 248
    {0x2219, "."},  // 249
    {0x00B7, "."},  // 250
    {0x221A, "sqrt"},  // 251
    {0x207F, "^n"},  // 252
    {0x00B2, "^2"},  // 253
    {0x25A0, "#"},  // 254
    {0x00A0, " "},  // 255
}};

}  // namespace cp437_detail

// The glyph the PC screen shows for a code page 437 byte.
constexpr char32_t Cp437Glyph(uint8_t byte) { return cp437_detail::Glyphs[byte].Unicode; }

// A plain ASCII stand-in for where the locale is not UTF-8: one character
// where one keeps the meaning, a few where it would not ("<=" for "≤", never
// "<", which says the opposite of "=").
constexpr std::string_view Cp437Ascii(uint8_t byte) { return cp437_detail::Glyphs[byte].Ascii; }

// The shades, box lines and blocks: frames and bars, whose columns mean
// something. Each stands in for itself with one ASCII character.
constexpr bool Cp437Graphic(uint8_t byte) { return byte >= 176 && byte <= 223; }
static_assert([] {
  for (int byte = 0; byte < 256; ++byte)
    if (Cp437Graphic(static_cast<uint8_t>(byte)) && Cp437Ascii(static_cast<uint8_t>(byte)).size() != 1) return false;
  return true;
}());

// The code page 437 byte for a typed Unicode character, if it has one.
constexpr std::optional<uint8_t> Cp437FromUnicode(char32_t c) {
  // Only printable positions are looked up: the control positions 1..31 and
  // 127 carry glyphs on screen, but typing one of those glyphs is not a key.
  if (c >= 32 && c < 127) return static_cast<uint8_t>(c);
  for (int byte = 128; byte < 256; ++byte)
    if (cp437_detail::Glyphs[byte].Unicode == c) return static_cast<uint8_t>(byte);
  return std::nullopt;
}
