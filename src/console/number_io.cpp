#include "console/number_io.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"

uint16_t PendingIoError = 0;

namespace {

constexpr int MaxWordLength = 32;

// The next byte of standard input; a used-up line is replaced by a new one.
uint8_t PeekInput() {
  if (StandardInput.Position >= StandardInput.Length) ReadLine();
  return StandardInput.Bytes[StandardInput.Position];
}

void SkipRestOfLine() {
  InputLine& in = StandardInput;
  while (in.Position < in.Length && in.Bytes[in.Position] != 13) ++in.Position;
  if (in.Position < in.Length) ++in.Position;
  if (in.Position < in.Length && in.Bytes[in.Position] == 10) ++in.Position;
}

std::optional<int32_t> ParseInteger(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  const bool hexadecimal = !word.empty() && word.front() == '$';
  if (hexadecimal) word.remove_prefix(1);
  if (word.empty()) return std::nullopt;

  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude, hexadecimal ? 16 : 10);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;

  if (hexadecimal) {
    // Any 32-bit pattern, read as two's complement, then negated after a minus.
    if (magnitude > 0xFFFFFFFFu) return std::nullopt;
    const uint32_t pattern = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - pattern : pattern);
  }
  const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t ReadNumberLine() {
  while (PeekInput() <= 32) ++StandardInput.Position;

  std::string word;
  InputLine& in = StandardInput;
  while (in.Position < in.Length && in.Bytes[in.Position] > 32 && word.size() < MaxWordLength)
    word.push_back(static_cast<char>(in.Bytes[in.Position++]));
  SkipRestOfLine();

  if (auto value = ParseInteger(word)) return *value;
  PendingIoError = InvalidNumericFormat;
  return 0;
}

void PutNumber(int32_t value, int16_t width) {
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  for (int pad = width - length; pad > 0; --pad) PutChar(' ');
  PutText(std::string_view(digits, length));
}
