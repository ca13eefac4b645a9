#include "workbench/element_prompt.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/key_codes.h"
#include "console/short_text.h"
#include "workbench/typed_elements.h"

namespace {

constexpr ShortText Prompt = Cp437Text("Elemek (2..25 egész szám -999..999 között, szóközzel elválasztva):");
constexpr int FirstColumn = 3;
constexpr int Width = 76;  // columns 3..78
constexpr int PromptRow = 20;
constexpr int FirstInputRow = 21;
constexpr int InputRows = 2;
constexpr int ProblemRow = 23;
// Two rows, less the cell where the cursor waits after the last character.
constexpr size_t LongestLine = Width * InputRows - 1;

// Writes the text from the row's first column and blanks the rest of the
// row, a fixed number of cells.
void PutRow(int row, std::string_view text) {
  MoveCursor(FirstColumn, row);
  for (int column = 0; column < Width; ++column)
    PutChar(column < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[column]) : ' ');
}

void ShowTyped(const std::string& typed) {
  for (int row = 0; row < InputRows; ++row)
    PutRow(FirstInputRow + row, std::string_view(typed).substr(std::min(typed.size(), size_t{Width} * row)));
  MoveCursor(FirstColumn + static_cast<int>(typed.size()) % Width, FirstInputRow + static_cast<int>(typed.size()) / Width);
}

// Letters are typed too (and named back in the problem line), but not the
// shades, lines and blocks from 176 on, which would pass for the page's
// own frame and bars.
bool Typable(uint8_t key) { return key >= ' ' && key != 127 && key < 176; }

}  // namespace

std::optional<std::vector<int>> AskForElements() {
  SetWindow(1, 1, 80, 25);
  NormalText();
  PutRow(PromptRow, Prompt.View());
  PutRow(ProblemRow, "");
  std::string typed;
  for (;;) {
    ShowTyped(typed);
    const uint8_t key = NextKey();
    if (key == KeyCode::Extended) {
      NextKey();  // no arrow or function key edits here; its code is no letter either
    } else if (key == KeyCode::Esc) {
      return std::nullopt;
    } else if (key == KeyCode::Backspace) {
      if (!typed.empty()) typed.pop_back();
    } else if (key == KeyCode::Enter) {
      TypedElements read = ReadTypedElements(typed);
      if (read.Problem.empty()) return read.Values;
      PutRow(ProblemRow, read.Problem);
    } else if (Typable(key) && typed.size() < LongestLine) {
      typed += static_cast<char>(key);
    }
  }
}
