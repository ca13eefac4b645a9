/*
 * Tests the key decoder by feeding bytes one at a time through Add, taking finished keys with
 * Take, and comparing a text form of those keys with the expected text. The parametrised groups
 * cover four things: plain characters and UTF-8 text turned into single-byte codes, escape
 * sequences turned into extended keys (Character 0 plus a Scan value), sequences dropped whole,
 * and control bytes that break off a sequence. The timeout tests show that Partial reports a
 * half-read sequence and that Timeout settles it. A seeded fuzz test checks that the decoder never
 * stays partial after a timeout and never gives out a key with both fields zero. The last test
 * checks how EscapeDelayMilliseconds parses its setting.
 */
#include "terminal_backend/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Keys written as text: "27" for a character code, "0:72" for an extended key.
std::string Describe(const std::vector<Key>& keys) {
  std::string text;
  for (const auto& key : keys) {
    if (!text.empty()) text += ' ';
    // Keys are joined with single spaces. A key whose Character is 0 is an extended key and gets
    // its Scan after a colon, so Esc prints "27" and the down arrow prints "0:80".
    text += std::to_string(key.Character);
    if (key.Character == 0) text += ":" + std::to_string(key.Scan);
  }
  return text;
}

// Takes keys until Take returns an empty optional, so the result holds every key the decoder has
// finished. Bytes of an unfinished sequence stay inside the decoder.
std::vector<Key> Drain(KeyDecoder& decoder) {
  std::vector<Key> keys;
  while (auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

// Feeds the bytes as one burst, as a read() would deliver them.
std::string Decode(KeyDecoder& decoder, const std::string& bytes) {
  // Every byte goes in before any key is taken, so a case sees how a whole burst is decoded. The
  // cast to uint8_t keeps bytes above 127 from passing through a negative char.
  for (char c : bytes) decoder.Add(static_cast<uint8_t>(c));
  return Describe(Drain(decoder));
}

// A fresh decoder for each call, so no state from one case can reach another.
std::string Decode(const std::string& bytes) {
  KeyDecoder decoder;
  return Decode(decoder, bytes);
}

// Keys is the expected Describe text and is empty when nothing should come out. Name labels the
// case in failure messages.
struct Case {
  const char* Name;
  std::string Bytes;
  const char* Keys;
};

// Lets gtest print a failing parameter by its name rather than as a dump of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class DecodesBurst : public testing::TestWithParam<Case> {};

TEST_P(DecodesBurst, ToPcKeys) {
  EXPECT_EQ(Decode(GetParam().Bytes), GetParam().Keys) << GetParam().Name;
}

// Test names are the case indexes because the Name strings hold spaces and other characters gtest
// does not allow in names. The NUL case gives its length explicitly, so the zero byte stays in the
// string instead of ending the literal there.
INSTANTIATE_TEST_SUITE_P(
    CharacterKeys, DecodesBurst,
    testing::Values(Case{"letters and digits", "aZ5", "97 90 53"}, Case{"Enter", "\r", "13"},
                    Case{"Ctrl+J", "\n", "10"}, Case{"Tab", "\t", "9"}, Case{"Backspace as DEL", "\x7f", "8"},
                    Case{"Backspace as BS", "\b", "8"}, Case{"Ctrl+A and Ctrl+Z", "\x01\x1a", "1 26"},
                    Case{"Ctrl+C", "\x03", "3"}, Case{"Ctrl+S", "\x13", "19"},
                    Case{"NUL is not an extended key", std::string("a\0b", 3), "97 98"},
                    Case{"Hungarian letters, ő and ű in the bytes that show them", "\xc3\xa9\xc3\xa1\xc3\xb6\xc5\x91\xc3\xbc\xc5\xb1", "130 160 148 147 129 150"},
                    Case{"graphics from UTF-8", "\xe2\x96\x92\xe2\x95\x90", "177 205"},
                    Case{"character outside code page 437", "\xe2\x82\xac" "x", "120"},
                    Case{"four-byte character", "\xf0\x9f\x98\x80" "x", "120"}),
    [](const auto& info) { return std::to_string(info.index); });

// CSI and SS3 spellings of the same key must give the same scan code, and the application keypad
// keys come out as plain characters. Esc followed at once by another Esc or by Enter is given out
// as key 27 before the next key, while Esc followed by a letter is one Alt key.
INSTANTIATE_TEST_SUITE_P(
    ExtendedKeys, DecodesBurst,
    testing::Values(
        Case{"CSI arrows", "\x1b[A\x1b[B\x1b[D\x1b[C", "0:72 0:80 0:75 0:77"},
        Case{"SS3 arrows", "\x1bOA\x1bOB\x1bOD\x1bOC", "0:72 0:80 0:75 0:77"},
        Case{"CSI Home End", "\x1b[H\x1b[F", "0:71 0:79"}, Case{"SS3 Home End", "\x1bOH\x1bOF", "0:71 0:79"},
        Case{"explicit parameter 1", "\x1b[1A", "0:72"},
        Case{"VT220 editing keys", "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~", "0:71 0:82 0:83 0:79 0:73 0:81"},
        Case{"rxvt Home End", "\x1b[7~\x1b[8~", "0:71 0:79"},
        Case{"SS3 F1..F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", "0:59 0:60 0:61 0:62"},
        Case{"application keypad digits, operators and Enter", "\x1bOp\x1bOy\x1bOj\x1bOk\x1bOm\x1bOn\x1bOo\x1bOM",
             "48 57 42 43 45 46 47 13"},
        Case{"VT220 F1..F5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", "0:59 0:60 0:61 0:62 0:63"},
        Case{"VT220 F6..F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "0:64 0:65 0:66 0:67 0:68"},
        Case{"F11 F12", "\x1b[23~\x1b[24~", "0:133 0:134"},
        Case{"linux console F1..F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "0:59 0:60 0:61 0:62 0:63"},
        Case{"Alt+letters", "\x1bq\x1bp\x1b" "a\x1bl\x1bz\x1bm", "0:16 0:25 0:30 0:38 0:44 0:50"},
        Case{"Alt+Shift+letter", "\x1bX", "0:45"},
        Case{"Esc then arrow at once", "\x1b\x1b[A", "27 0:72"},
        Case{"Esc then Enter", "\x1b\r", "27 13"}),
    [](const auto& info) { return std::to_string(info.index); });

// Sequences that mean no key here vanish whole, with the key after them intact.
INSTANTIATE_TEST_SUITE_P(
    DroppedWhole, DecodesBurst,
    testing::Values(Case{"Ctrl+Up", "\x1b[1;5Ax", "120"}, Case{"Shift+F5", "\x1b[15;2~x", "120"},
                    Case{"old xterm Ctrl+Up", "\x1bO5Ax", "120"},
                    Case{"SGR mouse press and release", "\x1b[<0;1;1M\x1b[<0;12;7mx", "120"},
                    Case{"X10 mouse with high bytes", "\x1b[M \xff\xc3x", "120"},
                    Case{"X10 mouse with letters", "\x1b[MabcX", "88"},
                    Case{"focus in and out", "\x1b[I\x1b[Ox", "120"},
                    Case{"bracketed paste markers", "\x1b[200~ab\x1b[201~", "97 98"},
                    Case{"unknown tilde key", "\x1b[99~\x1b[9999999999~x", "120"},
                    Case{"Shift+Tab", "\x1b[Zx", "120"}, Case{"keypad 5", "\x1b[Gx", "120"},
                    Case{"Alt+digit", "\x1b" "1x", "120"}, Case{"Alt+accented letter", "\x1b\xc3\xa9x", "120"},
                    Case{"linux console beyond F5", "\x1b[[Fx", "120"},
                    Case{"long parameter list", "\x1b[" + std::string(100, '1') + ";" + std::string(100, '2') + "Ax",
                         "120"},
                    Case{"overlong UTF-8 slash", "\xc0\xaf\xe0\x80\xafx", "120"},
                    Case{"UTF-8 surrogate", "\xed\xa0\x80x", "120"},
                    Case{"stray continuation bytes", "\x80\xbfx", "120"},
                    Case{"character cut short", "\xc3x\xe2\x96y", "120 121"}),
    [](const auto& info) { return std::to_string(info.index); });

// A control byte breaks off a sequence and is still a key: a Ctrl+C typed
// while a sequence is half in must stop the program.
INSTANTIATE_TEST_SUITE_P(
    BrokenOff, DecodesBurst,
    testing::Values(Case{"Ctrl+C in CSI", "\x1b[1\x03", "3"}, Case{"Ctrl+C in SS3", "\x1bO\x03", "3"},
                    Case{"Ctrl+C in linux function key", "\x1b[[\x03", "3"},
                    Case{"new sequence inside CSI", "\x1b[1\x1b[B", "0:80"},
                    Case{"Enter inside SS3", "\x1bO\r", "13"},
                    Case{"character inside CSI", "\x1b[\xc3\xa9", "130"}),
    [](const auto& info) { return std::to_string(info.index); });

// A lone Esc is held back, because more bytes of a sequence may still follow. Only Timeout turns
// it into key 27.
TEST(KeyDecoderTimeout, LoneEscIsTheEscKey) {
  KeyDecoder decoder;
  EXPECT_EQ(Decode(decoder, "\x1b"), "");
  EXPECT_TRUE(decoder.Partial());
  decoder.Timeout();
  EXPECT_FALSE(decoder.Partial());
  EXPECT_EQ(Describe(Drain(decoder)), "27");
  // Afterwards the decoder starts clean: "[A" is two plain characters.
  EXPECT_EQ(Decode(decoder, "[A"), "91 65");
}

// Each string is a prefix the decoder must wait on: CSI, CSI with parameters, SS3, the linux
// console prefix, a mouse report short of its bytes, and a UTF-8 character short of its last byte.
// After Timeout none of them yields a key, and the next byte decodes as usual.
TEST(KeyDecoderTimeout, SequenceCutShortIsDroppedWhole) {
  for (const std::string partial : {"\x1b[", "\x1b[1;5", "\x1bO", "\x1b[[", "\x1b[M!", "\xe2\x96"}) {
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, partial), "");
    EXPECT_TRUE(decoder.Partial());
    decoder.Timeout();
    EXPECT_FALSE(decoder.Partial());
    // substr(1) leaves out the leading Esc so the failure message prints readably. For the UTF-8
    // prefix it drops the first byte instead.
    EXPECT_EQ(Decode(decoder, "x"), "120") << "after " << partial.substr(1);
  }
}

// One sequence spread over three reads decodes once its final byte arrives, with no Timeout in
// between, and the decoder is no longer partial afterwards.
TEST(KeyDecoderTimeout, SequenceSplitAcrossReadsStillDecodes) {
  KeyDecoder decoder;
  EXPECT_EQ(Decode(decoder, "\x1b"), "");
  EXPECT_EQ(Decode(decoder, "[1"), "");
  EXPECT_EQ(Decode(decoder, "5~"), "0:63");
  EXPECT_FALSE(decoder.Partial());
}

TEST(KeyDecoderExtra, TerminalKeyStringsComeFirst) {
  // cons25 sends its function keys as ESC [ M .. ESC [ X, which would
  // otherwise begin a mouse report.
  KeyDecoder decoder({{"\x1b[M", 59}, {"\x1b[N", 60}, {"\x1b[Y", 133}, {"F1", 59}, {"\x1b", 60}});
  // The same decoder serves all three calls. Each string ends on a complete sequence, so no state
  // carries from one call into the next.
  EXPECT_EQ(Decode(decoder, "\x1b[M\x1b[N\x1b[Yx"), "0:59 0:60 0:133 120");
  // Entries that are not escape sequences change nothing.
  EXPECT_EQ(Decode(decoder, "F1"), "70 49");
  // Built-in sequences that no entry shadows still decode as before.
  EXPECT_EQ(Decode(decoder, "\x1b[A"), "0:72");
}

TEST(KeyDecoderFuzz, RandomBytesNeverStickOrLeakScanCodes) {
  // The fixed seed makes every run use the same byte streams, so a failure repeats.
  std::mt19937 random(20240611);
  // The alphabet mixes bytes that start or continue CSI, SS3, mouse and UTF-8 sequences with
  // Ctrl+C and 0xff, a byte that is never valid in UTF-8.
  const std::string alphabet = "\x1b[O;<M~1259AHPZ\x03\xc3\xa9\xe2\x80\xff";
  for (int round = 0; round < 2000; ++round) {
    KeyDecoder decoder;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      // Mostly bytes that build sequences, sometimes any byte at all.
      const uint8_t byte =
          random() % 4 ? static_cast<uint8_t>(alphabet[random() % alphabet.size()]) : static_cast<uint8_t>(random());
      decoder.Add(byte);
      // Timeouts at random points cut sequences off at any byte.
      if (random() % 16 == 0) decoder.Timeout();
    }
    // After a final Timeout nothing may be pending, whatever the stream was.
    decoder.Timeout();
    ASSERT_FALSE(decoder.Partial());
    // A key with both Character and Scan zero would be neither a character nor an extended key.
    for (const auto& key : Drain(decoder)) ASSERT_TRUE(key.Character != 0 || key.Scan != 0);
    // Whatever came before, the decoder is ready for the next key.
    ASSERT_EQ(Decode(decoder, "\x1b[B"), "0:80");
  }
}

struct DelayCase {
  const char* Setting;
  int Milliseconds;
};

TEST(EscapeDelay, ReadsTheSettingOrFallsBack) {
  // The cases set the rules. An unset or empty setting, or anything other than digits with an
  // optional sign, gives 100. Leading zeros are accepted. A negative value other than zero falls
  // back to 100. Anything above 1000 becomes 1000, even when it overflows 64 bits.
  const DelayCase cases[] = {{nullptr, 100},
                             {"", 100},
                             {"10", 10},
                             {"0", 0},
                             {"-0", 0},
                             {"+25", 25},
                             {"1000", 1000},
                             {"000000000000000000000000000000000000000050", 50},
                             {"abc", 100},
                             {"12ms", 100},
                             {" 12", 100},
                             {"-5", 100},
                             {"-9223372036854775808", 100},
                             {"-18446744073709551416", 100},  // 200 once wrapped through 64 bits
                             {"1001", 1000},
                             {"99999999999", 1000},
                             {"99999999999999999999", 1000}};
  for (const auto& c : cases)
    EXPECT_EQ(EscapeDelayMilliseconds(c.Setting), c.Milliseconds) << (c.Setting ? c.Setting : "unset");
}

}  // namespace
