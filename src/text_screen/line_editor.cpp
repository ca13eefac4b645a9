#include "text_screen/line_editor.h"

#include <string_view>

#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

constexpr uint8_t Bell = 7;

// Every cell of the field, the text from its first and blanks after it.
void Show(Console& console, const TextField& field, std::string_view text) {
  for (int row = 0; row < field.Rows; ++row) {
    console.MoveCursor(field.Column, field.Row + row);
    for (int column = 0; column < field.Width; ++column) {
      const size_t at = static_cast<size_t>(row) * field.Width + column;
      console.PutChar(at < text.size() ? static_cast<uint8_t>(text[at]) : ' ');
    }
  }
  const int length = static_cast<int>(text.size());
  console.MoveCursor(field.Column + length % field.Width, field.Row + length / field.Width);
}

// Letters are typed too (the number prompts name a wrong word back), but not
// the shades, lines and blocks from 176 on, which would pass for the page's
// own frame and bars.
bool Typable(uint8_t key) { return key >= ' ' && key != 127 && key < 176; }

}  // namespace

std::optional<std::string> EditLine(Console& console, const TextField& field, std::string text) {
  const size_t longest = static_cast<size_t>(field.Width) * field.Rows - 1;
  for (;;) {
    Show(console, field, text);
    // An arrow or function key has no character, so it edits nothing here.
    const uint8_t key = console.NextKey().Character;
    if (key == KeyCode::Esc) {
      return std::nullopt;
    } else if (key == KeyCode::Backspace) {
      if (!text.empty()) text.pop_back();
    } else if (key == KeyCode::Enter) {
      return text;
    } else if (Typable(key)) {
      if (text.size() < longest)
        text += static_cast<char>(key);
      else
        console.PutChar(Bell);
    }
  }
}
