/*
 * Draws the step view: each of the first StepElements elements as a two-column bar of block
 * characters on a base line, with its position under it, and three text rows below. StepPicture
 * fixes the bar scale once from the starting values. DrawAll then draws every bar dim, and DrawBar
 * redraws one bar bright or dim as steps touch it, leaving the text dim. Each row writer starts at
 * the text column and blanks the rest of its row.
 */
#include "workbench/step_picture.h"

#include <algorithm>

#include "console/console.h"
#include "console/number_io.h"
#include "console/short_text.h"
#include "screen/screen_helpers.h"
#include "workbench/timed_runs.h"

namespace {

// Screen positions (the whole screen is the window): the bars fill rows
// 3..18 and 75 of the frame's 77 inner columns, two columns each with a
// blank between.
constexpr int FirstBarColumn = 3;
constexpr int BarPitch = 3;
constexpr int TopRow = 3;
constexpr int BottomRow = 18;
constexpr int BaseRow = 19;
constexpr int PositionRow = 20;
constexpr int CountsRow = 21;
constexpr int StatusRow = 22;
constexpr int KeysRow = 23;
constexpr int TextColumn = FirstBarColumn;
constexpr int LastInnerColumn = 78;

// 32 half rows: the 16 bar rows, two halves each.
constexpr int MaxHalves = 2 * (BottomRow - TopRow + 1);

constexpr uint8_t LowerHalfBlock = 220;
constexpr uint8_t BaseLine = 196;

constexpr ShortText Keys = Cp437Text("Szóköz: lépés  Enter: futás  más billentyü: állj  +/-: ");
constexpr ShortText KeysEnd = Cp437Text(" ms  Esc: vissza");
constexpr ShortText NotGreater = Cp437Text(" ≤ ");
constexpr ShortText WithItself = Cp437Text(" önmagával");
constexpr ShortText And = Cp437Text(" és ");

// Position 1 lands at column 3, and position 25 at 3 + 3 × 24 = 75, with its two cells at 75 and
// 76.
int BarColumn(int position) { return FirstBarColumn + BarPitch * (position - 1); }

// Blanks the rest of a status row, so a shorter text leaves nothing behind.
void ClearToRowEnd() {
  while (CursorColumn() <= LastInnerColumn) PutChar(' ');
}

std::string Element(int position, int value) {
  return "A[" + std::to_string(position) + "] = " + std::to_string(value);
}

}  // namespace

int BarHalves(int value, int smallest, int largest) {
  // Equal values get full bars, which also keeps the division below from dividing by a zero span.
  if (largest == smallest) return MaxHalves;
  const long span = largest - smallest;
  // The value's place in the span is scaled to 0..30 halves and rounded to nearest by adding half
  // the span. For example, with smallest 10 and largest 40, the value 25 gives 2 + (15 × 30 + 15)
  // / 30 = 17, 10 gives 2 and 40 gives 32.
  return 2 + static_cast<int>(((value - smallest) * long{MaxHalves - 2} + span / 2) / span);
}

std::string StepText(const SortStep& step) {
  std::string text = Element(step.First, step.FirstValue);
  if (step.Compared) {
    text += step.Greater ? std::string(" > ") : std::string(NotGreater.View());
    text += Element(step.Second, step.SecondValue);
  } else if (step.First == step.Second) {
    text += WithItself.View();
  } else {
    text += And.View();
    text += Element(step.Second, step.SecondValue);
  }
  if (step.Exchanged) text += ": csere";
  return text;
}

StepPicture::StepPicture(const ElementArray& a) {
  // Reads a[1..StepElements], so the array must hold at least that many positions.
  smallest_ = largest_ = a[1];
  for (int position = 2; position <= StepElements; ++position) {
    smallest_ = std::min<int>(smallest_, a[position]);
    largest_ = std::max<int>(largest_, a[position]);
  }
}

void StepPicture::DrawAll(const ElementArray& a) const {
  DimText();
  MoveCursor(2, BaseRow);
  while (CursorColumn() <= LastInnerColumn) PutChar(BaseLine);
  for (int position = 1; position <= StepElements; ++position) DrawBar(a, position, false);
}

void StepPicture::DrawBar(const ElementArray& a, int position, bool bright) const {
  const int halves = BarHalves(a[position], smallest_, largest_);
  for (int row = BottomRow, below = 0; row >= TopRow; --row, below += 2) {
    // below counts the halves under this row. With 17 halves, rows 18 down to 11 are full, row 10
    // gets the lower half block, and the rows above stay blank.
    const uint8_t cell = halves >= below + 2 ? FullBlock : halves == below + 1 ? LowerHalfBlock : ' ';
    // A blank shows no intensity; kept dim, it need not be sent again
    // when the bar above it lights up or goes dim.
    bright && cell != ' ' ? BrightText() : DimText();
    MoveCursor(BarColumn(position), row);
    PutChar(cell);
    PutChar(cell);
  }
  bright ? BrightText() : DimText();
  MoveCursor(BarColumn(position), PositionRow);
  PutNumber(position, 2);
  DimText();
}

void ShowCounts(const SortCounts& counts) {
  MoveCursor(TextColumn, CountsRow);
  PutCounts(counts);
  ClearToRowEnd();
}

void ShowStatus(std::string_view text) {
  MoveCursor(TextColumn, StatusRow);
  PutText(text);
  ClearToRowEnd();
}

void ShowKeys(int delayMilliseconds) {
  MoveCursor(TextColumn, KeysRow);
  PutText(Keys.View());
  PutNumber(delayMilliseconds, 0);
  PutText(KeysEnd.View());
  ClearToRowEnd();
}

void ClearKeys() {
  MoveCursor(TextColumn, KeysRow);
  ClearToRowEnd();
}
