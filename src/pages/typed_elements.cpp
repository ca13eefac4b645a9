/*
 * Turns one typed line into the step view's elements. The words, split on blanks, are read one by
 * one, and the first that is not a whole number in -999..999 rejects the line by name. Only after
 * every word is read are too few or too many values refused.
 */
#include "pages/typed_elements.h"

#include <algorithm>

#include "model/step_record.h"
#include "runtime/number_reader.h"
#include "runtime/short_text.h"

namespace {

constexpr ShortText Nothing = Cp437Text("Nincs megadva elem.");
constexpr ShortText NotAnInteger = Cp437Text("Nem egész szám: ");
constexpr ShortText OutOfRange = Cp437Text("Nem -999..999 közötti: ");
constexpr ShortText TooFew = Cp437Text("Legalább 2 elem kell.");
constexpr ShortText TooMany = Cp437Text("Legfeljebb 25 elem lehet, ez ");
constexpr ShortText Count = Cp437Text(" elem.");

// A word named in a problem is cut short, so the line stays one row.
constexpr size_t ShownWord = 20;

// Values stay empty, which is what marks the line as rejected.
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
    // The last word has no blank after it, so find gives npos, and the minimum turns that into the
    // line's end.
    const size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view word = line.substr(at, end - at);
    at = end;
    const WordNumber read = ReadWholeNumber(word, SmallestTypedValue, LargestTypedValue);
    if (read.Fit == NumberFit::NotANumber) return Problem(NotAnInteger.View(), word);
    // Any fit other than Inside and other than not-a-number, such as 1000, counts as out of range.
    if (read.Fit != NumberFit::Inside) return Problem(OutOfRange.View(), word);
    values.push_back(static_cast<int>(read.Value));
  }
  if (values.empty()) return Problem(Nothing.View());
  if (static_cast<int>(values.size()) < MinStepElements) return Problem(TooFew.View());
  if (static_cast<int>(values.size()) > MaxStepElements)
    return Problem(TooMany.View(), std::to_string(values.size()) + std::string(Count.View()));
  return {values, {}};
}
