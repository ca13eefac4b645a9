// Typed keys, as the size prompt receives them, through the line editor and
// the number reader; the input's bytes are also read whole as one word. Each
// byte is a key code; a 0 takes the next byte as its scan code. The editor
// must keep to its field, and every reading must agree with a plain
// comparison of decimal digit strings, which no integer type limits.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/number_reader.h"
#include "runtime/program_stop.h"
#include "runtime/time_of_day.h"
#include "support/fake_device.h"
#include "text_screen/console.h"
#include "text_screen/line_editor.h"

namespace {

constexpr TextField Field{42, 12, 22, 1};

void Fail(const char* what, std::string_view word) {
  fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(word.size()), word.data());
  abort();
}

// The word's number written plainly: a minus only when below zero and no
// leading zeros. Nothing when the word is no decimal number.
std::optional<std::string> Plain(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
    negative = word[0] == '-';
    word.remove_prefix(1);
  }
  if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const size_t first = word.find_first_not_of('0');
  if (first == std::string_view::npos) return "0";
  return (negative ? "-" : "") + std::string(word.substr(first));
}

// Below zero, equal or above, for two numbers written plainly.
int Compare(const std::string& a, const std::string& b) {
  const bool a_negative = a[0] == '-', b_negative = b[0] == '-';
  if (a_negative != b_negative) return a_negative ? -1 : 1;
  const int order = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b);
  const int magnitude = (order > 0) - (order < 0);
  return a_negative ? -magnitude : magnitude;
}

void CheckWholeNumber(std::string_view word, int64_t low, int64_t high) {
  const WordNumber read = ReadWholeNumber(word, low, high);
  const std::optional<std::string> plain = Plain(word);
  NumberFit expected = NumberFit::Inside;
  if (!plain)
    expected = NumberFit::NotANumber;
  else if (Compare(*plain, std::to_string(low)) < 0)
    expected = NumberFit::Below;
  else if (Compare(*plain, std::to_string(high)) > 0)
    expected = NumberFit::Above;
  if (read.Fit != expected) Fail("wrong fit", word);
  if (expected == NumberFit::Inside && std::to_string(read.Value) != *plain) Fail("wrong value", word);
}

// The $ form: up to eight significant hexadecimal digits, as a 32-bit
// pattern; otherwise the decimal reading within 32 bits.
void CheckInteger(std::string_view word) {
  const std::optional<int32_t> read = ReadInteger(word);
  const bool negative = word.starts_with('-');
  const std::string_view unsigned_part = word.substr(negative || word.starts_with('+') ? 1 : 0);
  if (!unsigned_part.starts_with('$')) {
    const WordNumber decimal = ReadWholeNumber(word, INT32_MIN, INT32_MAX);
    if (read.has_value() != (decimal.Fit == NumberFit::Inside) || (read && *read != decimal.Value))
      Fail("decimal integer", word);
    return;
  }
  std::string_view digits = unsigned_part.substr(1);
  const bool hexadecimal =
      !digits.empty() && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (!hexadecimal || digits.size() > 8) {
    if (read) Fail("hexadecimal beyond 32 bits taken", word);
    return;
  }
  const uint32_t pattern = static_cast<uint32_t>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
  if (!read || static_cast<uint32_t>(*read) != (negative ? 0u - pattern : pattern)) Fail("hexadecimal", word);
}

void CheckReading(std::string_view word) {
  for (const auto& [low, high] : {std::pair<int64_t, int64_t>{INT64_MIN, INT64_MAX}, {-999, 999}, {100, 1000},
                                  {0, UINT32_MAX}, {-5, -2}})
    CheckWholeNumber(word, low, high);
  CheckInteger(word);
}

// Nothing but the field's text on the screen, the cursor in the field.
void CheckField(const Screen& screen, std::string_view text) {
  if (screen.CursorRow != Field.Row || screen.CursorColumn < Field.Column ||
      screen.CursorColumn >= Field.Column + Field.Width)
    abort();
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const int at = column - Field.Column;
      const bool in_text = row == Field.Row && at >= 0 && at < static_cast<int>(text.size());
      if (screen.At(column, row).Char != (in_text ? static_cast<uint8_t>(text[at]) : ' ')) abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));

  FakeTimeOfDayClock clock;
  FakeDevice device(clock);
  Console console(device);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size)
      device.PressExtended(data[++i]);
    else
      device.Press(data[i]);
  }
  try {
    for (;;) {
      const std::optional<std::string> line = EditLine(console, Field, "");
      if (!line) continue;  // Esc
      if (line->size() >= static_cast<size_t>(Field.Width)) abort();
      CheckField(console.Shown(), *line);
      CheckReading(*line);
    }
  } catch (const ScriptEnded&) {
  } catch (const ProgramStop& stop) {
    if (stop.Status != 255) {
      fprintf(stderr, "unexpected stop %d: %s\n", stop.Status, stop.Message.c_str());
      abort();
    }
  }
  return 0;
}
