#include "pages/size_entry.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "model/workbench.h"
#include "pages/page_frame.h"
#include "runtime/number_reader.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/line_editor.h"
#include "text_screen/number_output.h"

namespace {

constexpr ShortText PromptStart = Cp437Text("Tömbméret (100..");
constexpr ShortText Between = Cp437Text(" és ");
constexpr ShortText Wanted = Cp437Text(" közötti egész számot kérek.");
constexpr int PromptColumn = 20;
constexpr int PromptRow = 12;
constexpr int InputWidth = 22;
constexpr int RefusalRow = 14;

// The size typed, if it is one: the answer's first word, as a line of
// input was always read; what follows it is a note of the teacher's.
std::optional<int16_t> TypedSize(std::string_view typed) {
  const size_t first = std::min(typed.find_first_not_of(' '), typed.size());
  const std::string_view word = typed.substr(first, typed.find(' ', first) - first);
  const std::optional<int32_t> size = ReadInteger(word);
  if (!size || *size < MinArraySize || *size > MaxArraySize) return std::nullopt;
  return static_cast<int16_t>(*size);
}

}  // namespace

void EnterArraySize(Console& console, Workbench& bench) {
  DrawFrame(console, 1, 1, 24, 79);
  console.MoveCursor(PromptColumn, PromptRow);
  console.PutText(PromptStart.View());
  PutNumber(console, MaxArraySize, 0);
  console.PutText("):");
  const TextField input{console.CursorColumn(), PromptRow, InputWidth};
  for (;;) {
    const std::optional<std::string> typed = EditLine(console, input, "");
    if (!typed) break;
    if (const std::optional<int16_t> size = TypedSize(*typed)) {
      bench.ArraySize = *size;
      break;
    }
    // The same line whatever was wrong: the range is what the prompt wants.
    console.MoveCursor(PromptColumn, RefusalRow);
    PutNumber(console, MinArraySize, 0);
    console.PutText(Between.View());
    PutNumber(console, MaxArraySize, 0);
    console.PutText(Wanted.View());
  }
  console.ClearWindow();
}
