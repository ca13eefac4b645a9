#include "workbench/size_entry.h"

#include <cstdint>

#include "console/console.h"
#include "console/number_io.h"
#include "model/shared_state.h"
#include "screen/screen_helpers.h"
#include "console/short_text.h"

namespace {

constexpr ShortText PromptStart = Cp437Text("Tömbméret (100..");
constexpr int PromptColumn = 20;
constexpr int PromptRow = 12;
constexpr int InputWidth = 22;

}  // namespace

void EnterArraySize() {
  DrawFrame(1, 1, 24, 79);
  bool accepted = false;
  while (!accepted) {
    MoveCursor(PromptColumn, PromptRow);
    PutText(PromptStart.View());
    PutNumber(MaxArraySize, 0);
    PutText("):");
    const int inputColumn = CursorColumn();
    // Blanks out what a rejected answer left after the prompt.
    for (int i = 0; i < InputWidth; ++i) PutChar(' ');
    MoveCursor(inputColumn, PromptRow);

    const int32_t typed = ReadNumberLine();
    // A word that is not a number reads as 0 and leaves an error pending
    // that would block every later read; 0 is turned away below like any
    // other size out of range, so the error has nothing more to say.
    PendingIoError = 0;
    accepted = typed >= MinArraySize && typed <= MaxArraySize;
    if (accepted) ArraySize = static_cast<int16_t>(typed);
  }
  ClearWindow();
}
