/*
 * Tests the two readers that turn a typed word into a number, each against a table of words.
 * ReadInteger gives a 32-bit value or nothing: it takes an optional sign, then decimal digits or
 * hexadecimal digits after "$". ReadWholeNumber takes decimal only and sorts the word against a
 * low..high range as inside, below, above or not a number. Hexadecimal words act as 32-bit
 * patterns and any sign applies after that, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1. Numbers
 * too large even for 64 bits still land on the right side of the range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/number_reader.h"

namespace {

// Gives each fit a word, so a failing EXPECT_STREQ prints "below" or "above" rather than an enum's
// raw value; "?" covers any value outside the four named ones.
const char* Named(NumberFit fit) {
  switch (fit) {
    case NumberFit::Inside: return "inside";
    case NumberFit::Below: return "below";
    case NumberFit::Above: return "above";
    case NumberFit::NotANumber: return "not a number";
  }
  return "?";
}

// ReadInteger over typed words: the 32-bit number, or nothing.
TEST(ReadInteger, DecimalOrDollarHexadecimalWithin32Bits) {
  // Forty zeros are more digits than any 64-bit number has, so the cases built from them show that
  // leading zeros never count toward overflow.
  const std::string zeros(40, '0');
  struct Case {
    std::string typed;
    std::optional<int32_t> value;
  };
  // Decimal words are taken right up to INT32_MIN and INT32_MAX. Hexadecimal wraps instead:
  // "$80000000" is INT32_MIN, and negating it gives INT32_MIN again. Inner blanks, doubled or
  // misplaced signs, "0x", commas and exponents all give nothing.
  const Case cases[] = {
      {"150", 150},
      {"$64", 100},
      {"-0", 0},
      {"+500", 500},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$FFFFFFFF", -1},
      {"$ffffffff", -1},
      {"-$10", -16},
      {"+$10", 16},
      {"$80000000", INT32_MIN},
      {"-$80000000", INT32_MIN},
      {"-$FFFFFFFF", 1},
      {"$100000000", std::nullopt},
      {"$" + zeros + "FFFFFFFF", -1},
      {"12x", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"-$", std::nullopt},
      {"$G", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"$-5", std::nullopt},
      {"$+5", std::nullopt},
      {"$$5", std::nullopt},
      {"5-", std::nullopt},
      {"0x10", std::nullopt},
      {"1,5", std::nullopt},
      {"1e3", std::nullopt},
      {"150 xyz", std::nullopt},
      {" 42", std::nullopt},
      {"42 ", std::nullopt},
      {"\t7", std::nullopt},
      // Leading zeros take no room, however many.
      {zeros + "500", 500},
      {"-" + zeros + "42", -42},
      {std::string(30, '0') + "42x", std::nullopt},
      {zeros, 0},
      // Past 64 bits: turned away, never wrapped round to a small number.
      {"-18446744073709551416", std::nullopt},  // 200 once wrapped through 64 bits
      {"-18446744073709551516", std::nullopt},  // 100 likewise
      {"99999999999999999999", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"4294967396", std::nullopt},  // 100 once cut to 32 bits
  };
  // The streamed word goes into the failure message, quoted so that leading or trailing blanks
  // show.
  for (const Case& c : cases) EXPECT_EQ(ReadInteger(c.typed), c.value) << '"' << c.typed << '"';
}

// ReadWholeNumber against ranges: each end, and just past it, also where
// the end is the last number 64 bits hold.
TEST(ReadWholeNumber, TellsInsideFromBelowAboveAndNotANumber) {
  struct Case {
    std::string typed;
    int64_t low, high;
    NumberFit fit;
    // Every case that is not inside expects 0 here, so the value reported outside the range is
    // held too.
    int64_t value;  // when inside
  };
  // "-0" reads as zero, so it is below 100..1000 but inside -999..999. "$5" is not a number here,
  // because this reader takes no hexadecimal. The INT64_MIN..INT64_MAX rows show that words just
  // past 64 bits are still sorted as below or above, not refused as not a number.
  const Case cases[] = {
      {"100", 100, 1000, NumberFit::Inside, 100},
      {"1000", 100, 1000, NumberFit::Inside, 1000},
      {"+0100", 100, 1000, NumberFit::Inside, 100},
      {"99", 100, 1000, NumberFit::Below, 0},
      {"1001", 100, 1000, NumberFit::Above, 0},
      {"-0", 100, 1000, NumberFit::Below, 0},
      {"-100", 100, 1000, NumberFit::Below, 0},
      {"-18446744073709551416", 100, 1000, NumberFit::Below, 0},
      {"99999999999999999999", 100, 1000, NumberFit::Above, 0},
      {"-9223372036854775808", 100, 1000, NumberFit::Below, 0},
      {std::string(40, '0') + "500", 100, 1000, NumberFit::Inside, 500},
      {"-999", -999, 999, NumberFit::Inside, -999},
      {"-1000", -999, 999, NumberFit::Below, 0},
      {"-0", -999, 999, NumberFit::Inside, 0},
      {"-1", -5, -2, NumberFit::Above, 0},
      {"0", -5, -2, NumberFit::Above, 0},
      {"7", -5, -2, NumberFit::Above, 0},
      {"-6", -5, -2, NumberFit::Below, 0},
      {"-2", -5, -2, NumberFit::Inside, -2},
      {"-9223372036854775808", INT64_MIN, INT64_MAX, NumberFit::Inside, INT64_MIN},
      {"-9223372036854775809", INT64_MIN, INT64_MAX, NumberFit::Below, 0},
      {"9223372036854775807", INT64_MIN, INT64_MAX, NumberFit::Inside, INT64_MAX},
      {"9223372036854775808", INT64_MIN, INT64_MAX, NumberFit::Above, 0},
      {"18446744073709551615", INT64_MIN, INT64_MAX, NumberFit::Above, 0},
      {"18446744073709551616", INT64_MIN, INT64_MAX, NumberFit::Above, 0},
      {"-18446744073709551616", INT64_MIN, INT64_MAX, NumberFit::Below, 0},
      {"4294967295", 0, UINT32_MAX, NumberFit::Inside, UINT32_MAX},
      {"4294967296", 0, UINT32_MAX, NumberFit::Above, 0},
      {"", 0, 9, NumberFit::NotANumber, 0},
      {"-", 0, 9, NumberFit::NotANumber, 0},
      {"--5", 0, 9, NumberFit::NotANumber, 0},
      {"+-5", 0, 9, NumberFit::NotANumber, 0},
      {" 5", 0, 9, NumberFit::NotANumber, 0},
      {"5 ", 0, 9, NumberFit::NotANumber, 0},
      {"$5", 0, 9, NumberFit::NotANumber, 0},
      {"5e0", 0, 9, NumberFit::NotANumber, 0},
      {std::string(40, '9') + "x", 0, 9, NumberFit::NotANumber, 0},
  };
  for (const Case& c : cases) {
    // The trace puts the word and its range on both expectations below, so either failure names
    // the case.
    SCOPED_TRACE('"' + c.typed + "\" in " + std::to_string(c.low) + ".." + std::to_string(c.high));
    const WordNumber read = ReadWholeNumber(c.typed, c.low, c.high);
    // Both sides go through Named, so a mismatch prints two words.
    EXPECT_STREQ(Named(read.Fit), Named(c.fit));
    EXPECT_EQ(read.Value, c.value);
  }
}

}  // namespace
