#include "runtime/number_reader.h"

#include <charconv>
#include <cstdint>

namespace {

struct SignedWord {
  bool Negative;
  std::string_view Digits;  // what follows the sign
};

SignedWord SplitSign(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) word.remove_prefix(1);
  return {negative, word};
}

// The value of one or more digits of the base and nothing else; from_chars
// into an unsigned type takes no sign of its own. Past 64 bits the value
// stays at the largest, which lies beyond every range read here.
std::optional<uint64_t> Magnitude(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (stop != end) return std::nullopt;
  return error == std::errc::result_out_of_range ? UINT64_MAX : value;
}

// Compared in unsigned terms, so that no magnitude is ever negated or cast
// into a type without room for it.
WordNumber Placed(bool negative, uint64_t magnitude, int64_t low, int64_t high) {
  if (!negative || magnitude == 0) {
    if (high < 0 || magnitude > static_cast<uint64_t>(high)) return {NumberFit::Above};
    const auto value = static_cast<int64_t>(magnitude);
    if (value < low) return {NumberFit::Below};
    return {NumberFit::Inside, value};
  }
  const uint64_t deepest = low < 0 ? 0 - static_cast<uint64_t>(low) : 0;
  if (magnitude > deepest) return {NumberFit::Below};
  const auto value = static_cast<int64_t>(0 - magnitude);
  if (value > high) return {NumberFit::Above};
  return {NumberFit::Inside, value};
}

}  // namespace

WordNumber ReadWholeNumber(std::string_view word, int64_t low, int64_t high) {
  const SignedWord split = SplitSign(word);
  const std::optional<uint64_t> magnitude = Magnitude(split.Digits, 10);
  if (!magnitude) return {};
  return Placed(split.Negative, *magnitude, low, high);
}

std::optional<int32_t> ReadInteger(std::string_view word) {
  const SignedWord split = SplitSign(word);
  if (!split.Digits.starts_with('$')) {
    const WordNumber read = ReadWholeNumber(word, INT32_MIN, INT32_MAX);
    if (read.Fit != NumberFit::Inside) return std::nullopt;
    return static_cast<int32_t>(read.Value);
  }
  const std::optional<uint64_t> pattern = Magnitude(split.Digits.substr(1), 16);
  if (!pattern || *pattern > UINT32_MAX) return std::nullopt;
  const auto bits = static_cast<uint32_t>(*pattern);
  return static_cast<int32_t>(split.Negative ? 0u - bits : bits);
}
