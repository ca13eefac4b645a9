/*
 * Checks small runtime pieces: the random generator's sequence, its limits and its seeding from
 * the time of day; PutNumber's padding; CheckRange's stop with status 201; ErrorPlace's text for a
 * source place; and upper-casing of ASCII letters only. Tests that need a console or end in a
 * ProgramStop run on ConsoleFixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/program_stop.h"
#include "runtime/random.h"
#include "runtime/range_check.h"
#include "runtime/upper_case.h"
#include "support/console_fixture.h"
#include "text_screen/number_output.h"
#include "support/text_match.h"

using RuntimeTest = ConsoleFixture;

TEST(RandomTest, SequenceFromStateZero) {
  RandomGenerator random;
  std::vector<int> drawn;
  for (int i = 0; i < 4; ++i) drawn.push_back(random.Below(1000));
  // Pins the first four draws from a default generator, so any change to its arithmetic fails
  // here.
  EXPECT_EQ(drawn, (std::vector<int>{0, 31, 861, 202}));
}

TEST(RandomTest, BelowZeroAndOneIsAlwaysZero) {
  RandomGenerator random{12345};
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(1), 0);
  }
  EXPECT_LT(random.Below(65535), 65535);
}

// Low half hour * 256 + minute, high half second * 256 + hundredths.
TEST(RandomTest, SeedFromTheTimeOfDay) {
  struct Case {
    uint16_t hour, minute, second, hundredths;
    uint32_t state;
  };
  // Worked first case: low half 13*256+45 = 3373, high half 30*256+25 = 7705, and 7705*65536+3373
  // = 504958253. Starting each generator at state 7 shows that SeedFrom replaces the state rather
  // than mixing into it.
  for (const Case& c : {Case{13, 45, 30, 25, 504958253u}, Case{0, 1, 0, 1, 0x00010001u},
                        Case{23, 59, 59, 99, 0x3B63173Bu}, Case{0, 0, 0, 0, 0u}}) {
    RandomGenerator random{7};
    random.SeedFrom({c.hour, c.minute, c.second, c.hundredths});
    EXPECT_EQ(random.State, c.state) << c.hour << ":" << c.minute << ":" << c.second << "." << c.hundredths;
  }
}

TEST_F(RuntimeTest, RandomBelowRejectsAnArgumentBeyond16Bits) {
  RandomGenerator random;
  EXPECT_THROW(random.Below(65536), ProgramStop);
  EXPECT_THROW(random.Below(-1), ProgramStop);
}

TEST_F(RuntimeTest, PutNumberPadsButNeverCuts) {
  struct Case {
    int32_t value;
    int16_t width;
    const char* shown;
  };
  // A width smaller than the number, zero or negative adds no padding and never shortens the
  // digits; INT32_MIN prints all eleven characters.
  for (Case c : {Case{-5, 5, "   -5"}, {123456, 5, "123456"}, {0, 0, "0"}, {0, 5, "    0"}, {-1998, 5, "-1998"},
                 {2997, 5, " 2997"}, {INT32_MIN, 0, "-2147483648"}, {42, -3, "42"}}) {
    Restart();
    PutNumber(Con, c.value, c.width);
    // Reads one cell past the number and expects a blank, so PutNumber writes nothing beyond its
    // text.
    EXPECT_EQ(RowBytes(screen(), 1, 1, static_cast<int>(strlen(c.shown)) + 1), std::string(c.shown) + " ")
        << c.value << " in width " << c.width;
  }
}

TEST_F(RuntimeTest, CheckRangePassesValuesInsideAndStopsWith201Outside) {
  EXPECT_EQ(CheckRange(1, 1, 1000), 1);
  EXPECT_EQ(CheckRange(1000, 1, 1000), 1000);
  try {
    CheckRange(1001, 1, 1000);
    FAIL() << "1001 is outside 1..1000";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.Status, 201);
    // Only the shape is matched: the status, then two groups of four hexadecimal digits and a full
    // stop.
    EXPECT_TRUE(MatchWhole(stop.Message, "Runtime error 201 at [0-9A-F]{4}:[0-9A-F]{4}\\.").has_value())
        << stop.Message;
  }
}

namespace {
SourcePlace CallersPlace(SourcePlace where = SourcePlace::Here()) { return where; }
}  // namespace

TEST(ErrorPlaceTest, NamesTheCheckSiteStably) {
  const auto here = SourcePlace::Here();
  const auto next_line = SourcePlace::Here();
  EXPECT_EQ(ErrorPlace(here), ErrorPlace(here));
  EXPECT_NE(ErrorPlace(here), ErrorPlace(next_line));
  // A default argument takes the place of the call, not of the function.
  const unsigned callLine = __LINE__ + 1;
  const SourcePlace caller = CallersPlace();
  EXPECT_EQ(caller.Line, callLine);
  EXPECT_STREQ(caller.File, __FILE__);
  // The place reads as it always has: the file's name without its folders
  // and the line, so a report of an older build still finds its check.
  EXPECT_EQ(ErrorPlace({"/home/someone/sortbench/src/model/element_array.h", 24}), "B975:0018");
  // Two places that differ only in folders give the same text.
  EXPECT_EQ(ErrorPlace({"element_array.h", 24}), "B975:0018");
}

TEST(UpperCaseTest, OnlyAsciiLettersChange) {
  EXPECT_EQ(UpperCaseChar('a'), 'A');
  EXPECT_EQ(UpperCaseChar('z'), 'Z');
  EXPECT_EQ(UpperCaseChar('M'), 'M');
  EXPECT_EQ(UpperCaseChar('{'), '{');
  EXPECT_EQ(UpperCaseChar('`'), '`');
  // Bytes above 127 pass through unchanged, even where they stand for letters.
  EXPECT_EQ(UpperCaseChar(130), 130) << "é stays";
  EXPECT_EQ(UpperCaseChar(148), 148) << "ö stays";
}
