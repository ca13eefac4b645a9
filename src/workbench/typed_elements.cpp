/*
 * Reads a typed line of blank-separated whole numbers into values, or returns a problem text with
 * no values. Words are checked from left to right, so the first bad word is the one named. The
 * element count is judged only after every word has read as a number in range.
 */
#include "workbench/typed_elements.h"

#include <algorithm>

#include "console/short_text.h"
#include "model/step_record.h"

namespace {

constexpr ShortText Nothing = Cp437Text("Nincs megadva elem.");
constexpr ShortText NotAnInteger = Cp437Text("Nem egész szám: ");
constexpr ShortText OutOfRange = Cp437Text("Nem -999..999 közötti: ");
constexpr ShortText TooFew = Cp437Text("Legalább 2 elem kell.");
constexpr ShortText TooMany = Cp437Text("Legfeljebb 25 elem lehet, ez ");
constexpr ShortText Count = Cp437Text(" elem.");

// A word named in a problem is cut short, so the line stays one row.
constexpr size_t ShownWord = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A problem result carries no values. The word, or the count text, is cut to ShownWord characters.
TypedElements Problem(std::string_view text, std::string_view word = {}) {
  return {{}, std::string(text) + std::string(word.substr(0, ShownWord))};
}

}  // namespace

TypedElements ReadTypedElements(std::string_view line) {
  std::vector<int> values;
  size_t at = 0;
  for (;;) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    // For the last word, find gives npos, so end becomes the line's length.
    const size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view word = line.substr(at, end - at);
    at = end;
    const bool negative = word[0] == '-';
    // One leading sign is dropped, so "+5" reads as 5. A lone "-" or "+" leaves no digits and is
    // named as no integer.
    const std::string_view digits = word.substr(word[0] == '-' || word[0] == '+' ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
      return Problem(NotAnInteger.View(), word);
    // Leading zeros aside, five digits are out of range in any case, and
    // four cannot overflow.
    const std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    int value = 0;
    // At most five digits are summed, so the value cannot overflow. For example, "0012345" keeps
    // "12345", whose five digits reject it as out of range.
    for (char c : significant.substr(0, 5)) value = value * 10 + (c - '0');
    if (negative) value = -value;
    if (significant.size() > 4 || value < SmallestTypedValue || value > LargestTypedValue)
      return Problem(OutOfRange.View(), word);
    values.push_back(value);
  }
  if (values.empty()) return Problem(Nothing.View());
  if (static_cast<int>(values.size()) < MinStepElements) return Problem(TooFew.View());
  if (static_cast<int>(values.size()) > MaxStepElements)
    return Problem(TooMany.View(), std::to_string(values.size()) + std::string(Count.View()));
  return {values, {}};
}
