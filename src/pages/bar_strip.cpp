/*
 * Draws a method's array as a row of bars, with marks, positions and values beneath, and works out
 * the numbers the bars rest on. DrawStrip blanks the strip's rows and takes its row layout from
 * LayoutOf. For each position it picks attributes from the light, then hands the bar to DrawBar
 * and each text to PutUnder. All three place columns through BarColumns, and DrawBar sizes heights
 * through BarHalves. LightUp, LightUpSecond and ScaleTo fill in the lights and scale that
 * DrawStrip later reads from the content.
 */
#include "pages/bar_strip.h"

#include <algorithm>
#include <span>

#include "pages/page_frame.h"
#include "text_screen/console.h"

namespace {

constexpr int BarsFirstColumn = 3;
constexpr int BarsWidth = 75;
constexpr int FirstInnerColumn = 2;
constexpr int LastInnerColumn = 78;

constexpr uint8_t LowerHalfBlock = 220;
constexpr uint8_t DarkShade = 178;

// Where a strip's rows go: where a value is wider than its bar, the values
// take two rows, odd positions above and even below, so each has room up
// to its neighbours' bars; the bars give up a row for it.
struct StripLayout {
  int Top;
  int Tallest;  // rows of bars
  int MarksRow;
  int PositionsRow;
  int OddValuesRow;
  int EvenValuesRow;
};

StripLayout LayoutOf(const StripRows& rows, const StripContent& content) {
  const int last = rows.Top + rows.Rows - 1;
  const int valueRows = ValueRowsOf(content);
  // The bools count as one row each. For example, 12 rows with marks, positions and two value rows
  // leave 8 rows of bars: marks go on Top+8, positions on Top+9 and values on the last two rows.
  const int bars = std::max(0, rows.Rows - valueRows - rows.Marks - rows.Positions);
  const int marks = rows.Top + bars;
  const int positions = marks + rows.Marks;
  // With one value row, odd and even values share the last row; a row not asked for is 0.
  return {rows.Top, bars, rows.Marks ? marks : 0, rows.Positions ? positions : 0, last - valueRows + 1, last};
}

// Rounds down for negatives too, where / truncates toward zero: -3 gives -2, not -1.
int FloorHalf(int x) { return x >= 0 ? x / 2 : -((1 - x) / 2); }

// The text centred under the bar, the odd blank before it, in the bar's
// columns and as far beyond them as the text needs, inside the frame.
void PutUnder(Console& console, const BarSpan& span, int row, const std::string& text, uint8_t attribute) {
  const int length = static_cast<int>(text.size());
  const int spare = span.Last - span.First + 1 - length;
  // An odd spare blank goes before the text. A 1-character text under a 2-column bar starts in the
  // bar's second column; a 4-character text under a 2-column bar starts one column left of it.
  const int start =
      std::clamp(span.First + FloorHalf(spare + 1), FirstInnerColumn, LastInnerColumn - length + 1);
  const int first = std::min(span.First, start);
  const int last = std::max(span.Last, start + length - 1);
  console.TextAttribute = attribute;
  console.MoveCursor(first, row);
  // The bar's columns that the text leaves uncovered are written blank, wiping a longer text from
  // an earlier draw.
  for (int column = first; column <= last; ++column)
    console.PutChar(column >= start && column - start < length ? text[column - start] : ' ');
  console.NormalText();
}

bool InSpan(int position, const PositionSpan& span) { return position >= span.First && position <= span.Last; }

void DrawBar(Console& console, const StripContent& content, const StripLayout& layout, int position, uint8_t lit) {
  const BarSpan span = BarColumns(position, content.Size);
  const int halves = BarHalves(content.Values[position - 1], content.Smallest, content.Largest, layout.Tallest);
  const bool inOrder = InSpan(position, content.InOrder);
  // A light outranks the in-order colour, and a lit in-order bar is drawn in full blocks again.
  const uint8_t body = lit != 0 ? lit : inOrder ? InOrderBar : console.NormalAttribute;
  const uint8_t full = inOrder && lit == 0 ? DarkShade : FullBlock;
  // Fills from the bottom row up, with below counting the half rows already under the row. With 5
  // halves, the two lowest rows are full, the third is a lower half block and the rest are blank.
  for (int row = layout.Top + layout.Tallest - 1, below = 0; row >= layout.Top; --row, below += 2) {
    const uint8_t cell = halves >= below + 2 ? full : halves == below + 1 ? LowerHalfBlock : ' ';
    // Blanks keep the normal attribute: a bar that lights up or goes dim
    // need not send them again.
    console.TextAttribute = cell == ' ' ? console.NormalAttribute : body;
    console.MoveCursor(span.First, row);
    for (int column = span.First; column <= span.Last; ++column) console.PutChar(cell);
  }
  console.NormalText();
}

}  // namespace

int ValueRowsOf(const StripContent& content) {
  const BarSpan bar = BarColumns(1, content.Size);
  // Every bar has the first bar's width, so one measure serves all; a minus sign counts toward a
  // value's width.
  const auto values = std::span(content.Values).first(content.Size);
  const bool wide = std::any_of(values.begin(), values.end(), [&](int value) {
    return static_cast<int>(std::to_string(value).size()) > bar.Last - bar.First + 1;
  });
  return wide ? 2 : 1;
}

void LightUp(StripLights& lights, const SortStep& step) {
  // Exchanged is written after Compared, so it wins on a position both touch. Calling at throws
  // for a position outside 1..MaxStepElements.
  for (const int position : {step.First, step.Second})
    if (position != HeldPlace) lights.at(position - 1) = Light::Compared;
  for (const StepMove& move : step.Moves)
    if (move.To > 0) lights.at(move.To - 1) = Light::Exchanged;
  if (step.Exchanged())
    for (const int position : {step.Exchange.First, step.Exchange.Second}) lights.at(position - 1) = Light::Exchanged;
}

void LightUpSecond(StripLights& lights, const SortStep& step) {
  for (const StepMove& move : step.Moves)
    if (InSecond(move.To)) lights.at(PositionInSecond(move.To) - 1) = Light::Exchanged;
}

void DrawStrip(Console& console, const StripRows& rows, const StripContent& content) {
  // Another number of elements puts the bars in other columns.
  for (int row = rows.Top; row < rows.Top + rows.Rows; ++row) BlankRow(console, row, FirstInnerColumn);
  const StripLayout layout = LayoutOf(rows, content);
  for (int position = 1; position <= content.Size; ++position) {
    // Positions outside Shown keep their marks and number but get no bar or value.
    const bool shown = InSpan(position, content.Shown);
    const Light light = content.Lights[position - 1];
    const uint8_t bar = light == Light::None ? 0 : light == Light::Exchanged ? ExchangedBar : ComparedBar;
    const uint8_t label = light == Light::None       ? console.NormalAttribute
                          : light == Light::Exchanged ? ExchangedLabel
                                                      : ComparedLabel;
    if (shown) DrawBar(console, content, layout, position, bar);
    const BarSpan span = BarColumns(position, content.Size);
    if (rows.Marks) {
      std::string marks;
      // Both letters can fall on one position, giving "ij".
      if (position == content.Marks.I) marks += 'i';
      if (position == content.Marks.J) marks += 'j';
      if (!content.ThirdMark.empty() && position == content.Marks.Third) marks += content.ThirdMark;
      PutUnder(console, span, layout.MarksRow, marks, console.NormalAttribute);
    }
    if (rows.Positions) PutUnder(console, span, layout.PositionsRow, std::to_string(position), label);
    if (!shown) continue;
    const int valueRow = position % 2 == 1 ? layout.OddValuesRow : layout.EvenValuesRow;
    PutUnder(console, span, valueRow, std::to_string(content.Values[position - 1]), label);
  }
}

void ScaleTo(StripContent& content, const StepValues& values, int n) {
  const auto first = std::span(values).first(n);
  // n must be between 1 and the number of values.
  content.Smallest = *std::min_element(first.begin(), first.end());
  content.Largest = *std::max_element(first.begin(), first.end());
}

int BarHalves(int value, int smallest, int largest, int rows) {
  const int most = 2 * rows;
  if (largest == smallest) return most;
  const long span = largest - smallest;
  // Adding span/2 rounds to nearest. With rows 8, smallest 0 and largest 100, value 50 gives 1 +
  // (750 + 50) / 100 = 9 halves, 0 gives 1 and 100 gives 16.
  return 1 + static_cast<int>(((value - smallest) * long{most - 1} + span / 2) / span);
}

BarSpan BarColumns(int position, int n) {
  // n bars of equal width with a blank column between them, centred in
  // the 75 columns.
  const int pitch = (BarsWidth + 1) / n;
  const int first = BarsFirstColumn + (BarsWidth - (n * pitch - 1)) / 2 + pitch * (position - 1);
  return {first, first + pitch - 2};
}

void BlankRow(Console& console, int row, int from) {
  console.NormalText();
  console.MoveCursor(from, row);
  for (int column = from; column <= LastInnerColumn; ++column) console.PutChar(' ');
  console.MoveCursor(from, row);
}

std::string VariableText(std::string_view name, int value) {
  std::string text(name);
  text += " =";
  if (value != NotSet) text += " " + std::to_string(value);
  return text;
}
