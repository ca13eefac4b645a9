#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Where a typed word stands against the range of whole numbers a caller takes.
enum class NumberFit { Inside, Below, Above, NotANumber };

struct WordNumber {
  NumberFit Fit = NumberFit::NotANumber;
  int64_t Value = 0;  // the number when it is Inside, else 0
};

// The whole word as one decimal integer: an optional + or -, then one or
// more digits and nothing else. Leading zeros take no room, so any length
// reads, and a number past either end of low..high is Below or Above
// however far past it lies.
WordNumber ReadWholeNumber(std::string_view word, int64_t low, int64_t high);

// A 32-bit integer as the size prompt has always taken it: decimal as above,
// or $ and up to 32 bits of hexadecimal digits, read as two's complement and
// negated after a minus. Nothing when the word is neither.
std::optional<int32_t> ReadInteger(std::string_view word);
