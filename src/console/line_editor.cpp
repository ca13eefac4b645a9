/*
 * Reads one keyboard line into the shared StandardInput buffer, echoing it. Printable keys are
 * stored, erase keys remove one or all characters, recall keys bring back bytes of the previous
 * line still in the buffer, and Enter closes the line with 13, 10 and rewinds it for reading.
 */
#include "console/line_editor.h"

#include <algorithm>

#include "console/console.h"
#include "console/key_codes.h"

InputLine StandardInput;

namespace {

// Ctrl keys that edit the line, besides Backspace, Esc and Enter.
constexpr uint8_t CtrlA = 1, CtrlD = 4, CtrlF = 6, CtrlS = 19;

struct LineEditor {
  InputLine& line;
  int count = 0;
  // Example: after "abc" and its 13, 10, limit is 5, and Ctrl+F recalls a, b and c, stopping at
  // the 13 because it is below 32.
  int limit = line.Length;  // how far the previous line can be recalled

  bool EraseOne() {
    if (count == 0) return false;
    // Backspace, blank, backspace wipes the echoed character from the screen.
    PutChar(8);
    PutChar(' ');
    PutChar(8);
    --count;
    return true;
  }

  bool RecallOne() {
    if (count == limit || line.Bytes[count] < 32) return false;
    PutChar(line.Bytes[count]);
    ++count;
    return true;
  }

  void Store(uint8_t key) {
    // Keys past MaxLineChars are dropped, so Finish's two closing bytes still fit the buffer.
    if (count >= MaxLineChars) return;
    line.Bytes[count++] = key;
    PutChar(key);
    // Characters typed beyond the old line's end can be recalled after erasing them.
    limit = std::max(limit, count);
  }

  void Finish() {
    PutChar(13);
    PutChar(10);
    line.Bytes[count] = 13;
    line.Bytes[count + 1] = 10;
    line.Length = count + 2;
    line.Position = 0;
  }
};

}  // namespace

void ReadLine() {
  LineEditor editor{StandardInput};
  for (;;) {
    DiscardPendingSecondCode();
    const uint8_t key = NextKey();
    if (key >= 32) {
      editor.Store(key);
    } else if (key == KeyCode::Backspace || key == CtrlS) {
      editor.EraseOne();
    } else if (key == KeyCode::Esc || key == CtrlA) {
      while (editor.EraseOne()) {
      }
    } else if (key == CtrlD) {
      editor.RecallOne();
    } else if (key == CtrlF) {
      while (editor.RecallOne()) {
      }
    } else if (key == KeyCode::Enter) {
      editor.Finish();
      return;
    }
  }
}
