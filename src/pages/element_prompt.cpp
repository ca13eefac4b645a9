/*
 * Writes the prompt on row 20, then loops. The line editor reads up to two rows and the text is
 * parsed. An accepted line returns its values, while a rejected one puts its problem on row 23 and
 * goes back to the editor with the same text.
 */
#include "pages/element_prompt.h"

#include <string>
#include <utility>

#include "pages/typed_elements.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/line_editor.h"

namespace {

constexpr ShortText Prompt = Cp437Text("Elemek (2..25 egész szám -999..999 között, szóközzel elválasztva):");
constexpr int FirstColumn = 3;
constexpr int Width = 76;  // columns 3..78
constexpr int PromptRow = 20;
constexpr TextField Input{FirstColumn, 21, Width, 2};
constexpr int ProblemRow = 23;

// Writes the text from the row's first column and blanks the rest of the
// row, a fixed number of cells.
void PutRow(Console& console, int row, std::string_view text) {
  console.MoveCursor(FirstColumn, row);
  for (int column = 0; column < Width; ++column)
    console.PutChar(column < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[column]) : ' ');
}

}  // namespace

std::optional<std::vector<int>> AskForElements(Console& console) {
  // With the full screen as the window, the rows and columns below are screen positions, whatever
  // window the caller left.
  console.SetWindow(1, 1, 80, 25);
  console.NormalText();
  PutRow(console, PromptRow, Prompt.View());
  // Clears any problem left from an earlier ask.
  PutRow(console, ProblemRow, "");
  std::string typed;
  for (;;) {
    std::optional<std::string> line = EditLine(console, Input, std::move(typed));
    if (!line) return std::nullopt;
    TypedElements read = ReadTypedElements(*line);
    if (read.Problem.empty()) return read.Values;
    PutRow(console, ProblemRow, read.Problem);
    typed = std::move(*line);
  }
}
