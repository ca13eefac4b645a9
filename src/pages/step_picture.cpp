#include "pages/step_picture.h"

#include <algorithm>
#include <span>

#include "pages/page_frame.h"
#include "pages/timed_runs.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

// Screen positions (the whole screen is the window).
constexpr int TextColumn = 3;
constexpr int FirstTextRow = 2;  // line k of the method's text on row FirstTextRow + k - 1
constexpr int VariableColumn = 60;
constexpr int BarsFirstColumn = 3;
constexpr int BarsWidth = 75;
constexpr int TopRow = 10;
constexpr int LastValueRow = 20;
constexpr int CountsRow = 21;
constexpr int StatusRow = 22;
constexpr int KeysRow = 23;
constexpr int ScoreColumn = 57;
constexpr int FirstInnerColumn = 2;
constexpr int LastInnerColumn = 78;

constexpr uint8_t LowerHalfBlock = 220;
constexpr uint8_t DarkShade = 178;

constexpr ShortText Done = Cp437Text("Kész.");
constexpr ShortText Keys = Cp437Text("Szóköz: előre  Backspace: vissza  Enter: futás  +/-: ");
constexpr ShortText KeysEnd = Cp437Text(" ms  F1: billentyűk");
constexpr ShortText NotGreater = Cp437Text(" ≤ ");
constexpr ShortText WithItself = Cp437Text(" önmagával");
constexpr ShortText And = Cp437Text(" és ");

// Blanks a row from the text column to the frame, a fixed number of cells,
// so a shorter text leaves nothing behind.
void BlankRow(Console& console, int row, int from = TextColumn) {
  console.NormalText();
  console.MoveCursor(from, row);
  for (int column = from; column <= LastInnerColumn; ++column) console.PutChar(' ');
  console.MoveCursor(from, row);
}

std::string Element(int position, int value) {
  return "A[" + std::to_string(position) + "] = " + std::to_string(value);
}

// The rows under the algorithm's text: the bars, then the marks of i, j
// and m, the positions and the values. Where a value is wider than its
// bar, the values take two rows, odd positions above and even below, so
// each has room up to its neighbours' bars; the bars give up a row for it.
struct BarRows {
  bool TwoValueRows = false;

  int Bottom() const { return TwoValueRows ? 16 : 17; }
  int Marks() const { return Bottom() + 1; }
  int Positions() const { return Bottom() + 2; }
  int Values(int position) const { return TwoValueRows && position % 2 == 1 ? LastValueRow - 1 : LastValueRow; }
  int Tallest() const { return Bottom() - TopRow + 1; }
};

BarRows RowsFor(const StepScene& scene) {
  const BarSpan bar = BarColumns(1, scene.Size);
  const auto values = std::span(scene.Values).first(scene.Size);
  const bool wider = std::any_of(values.begin(), values.end(), [&](int value) {
    return static_cast<int>(std::to_string(value).size()) > bar.Last - bar.First + 1;
  });
  return {wider};
}

int FloorHalf(int x) { return x >= 0 ? x / 2 : -((1 - x) / 2); }

// The text centred under the bar, the odd blank before it, in the bar's
// columns and as far beyond them as the text needs, inside the frame.
void PutUnder(Console& console, const BarSpan& span, int row, const std::string& text, uint8_t attribute) {
  const int length = static_cast<int>(text.size());
  const int spare = span.Last - span.First + 1 - length;
  const int start =
      std::clamp(span.First + FloorHalf(spare + 1), FirstInnerColumn, LastInnerColumn - length + 1);
  const int first = std::min(span.First, start);
  const int last = std::max(span.Last, start + length - 1);
  console.TextAttribute = attribute;
  console.MoveCursor(first, row);
  for (int column = first; column <= last; ++column)
    console.PutChar(column >= start && column - start < length ? text[column - start] : ' ');
  console.NormalText();
}

bool InSpan(int position, const PositionSpan& span) { return position >= span.First && position <= span.Last; }

void DrawText(Console& console, const StepScene& scene) {
  const AlgorithmText& text = AlgorithmTextOf(scene.Method);
  const uint16_t lines = scene.Step != nullptr ? scene.Step->Lines : 0;
  for (int line = 1; line <= MaxAlgorithmLines; ++line) {
    const int row = FirstTextRow + line - 1;
    BlankRow(console, row);
    if (line > text.LineCount) continue;
    console.MoveCursor(TextColumn, row);
    const std::string_view words = text.Lines[line - 1].View();
    const size_t indent = words.find_first_not_of(' ');
    console.PutText(words.substr(0, indent));
    if ((lines & Lines(line)) != 0) console.TextAttribute = ReverseVideo;
    console.PutText(words.substr(indent));
    console.NormalText();
  }
}

void PutVariable(Console& console, int row, std::string_view name, int value) {
  console.MoveCursor(VariableColumn, row);
  console.PutText(name);
  console.PutText(" =");
  if (value != NotSet) console.PutText(" " + std::to_string(value));
}

void DrawVariables(Console& console, const StepScene& scene) {
  const TextVariables variables = scene.Step != nullptr ? scene.Step->Variables : TextVariables{};
  PutVariable(console, FirstTextRow, "N", scene.Size);
  PutVariable(console, FirstTextRow + 1, "i", variables.I);
  PutVariable(console, FirstTextRow + 2, "j", variables.J);
  const std::string_view third = AlgorithmTextOf(scene.Method).ThirdVariable;
  if (!third.empty()) PutVariable(console, FirstTextRow + 3, third, variables.Third);
}

void DrawBar(Console& console, const StepScene& scene, const BarRows& rows, int position, uint8_t lit) {
  const BarSpan span = BarColumns(position, scene.Size);
  const int halves = BarHalves(scene.Values[position - 1], scene.Smallest, scene.Largest, rows.Tallest());
  const bool inOrder = InSpan(position, scene.InOrder);
  const uint8_t body = lit != 0 ? lit : inOrder ? InOrderBar : console.NormalAttribute;
  const uint8_t full = inOrder && lit == 0 ? DarkShade : FullBlock;
  for (int row = rows.Bottom(), below = 0; row >= TopRow; --row, below += 2) {
    const uint8_t cell = halves >= below + 2 ? full : halves == below + 1 ? LowerHalfBlock : ' ';
    // Blanks keep the normal attribute: a bar that lights up or goes dim
    // need not send them again.
    console.TextAttribute = cell == ' ' ? console.NormalAttribute : body;
    console.MoveCursor(span.First, row);
    for (int column = span.First; column <= span.Last; ++column) console.PutChar(cell);
  }
  console.NormalText();
}

void DrawBars(Console& console, const StepScene& scene) {
  // Another number of elements puts the bars in other columns.
  for (int row = TopRow; row <= LastValueRow; ++row) BlankRow(console, row, FirstInnerColumn);
  const BarRows rows = RowsFor(scene);
  const SortStep* step = scene.Step;
  const TextVariables variables = step != nullptr ? step->Variables : TextVariables{};
  const bool hasThirdMark = AlgorithmTextOf(scene.Method).ThirdVariable == "m";
  for (int position = 1; position <= scene.Size; ++position) {
    const bool lit = step != nullptr && (position == step->First || position == step->Second);
    const uint8_t bar = !lit ? 0 : step->Exchanged ? ExchangedBar : ComparedBar;
    const uint8_t label = !lit ? console.NormalAttribute : step->Exchanged ? ExchangedLabel : ComparedLabel;
    DrawBar(console, scene, rows, position, bar);
    const BarSpan span = BarColumns(position, scene.Size);
    std::string marks;
    if (position == variables.I) marks += 'i';
    if (position == variables.J) marks += 'j';
    if (hasThirdMark && position == variables.Third) marks += 'm';
    PutUnder(console, span, rows.Marks(), marks, console.NormalAttribute);
    PutUnder(console, span, rows.Positions(), std::to_string(position), label);
    PutUnder(console, span, rows.Values(position), std::to_string(scene.Values[position - 1]), label);
  }
}

void DrawStatus(Console& console, const StepScene& scene, int delayMilliseconds) {
  BlankRow(console, CountsRow);
  PutCounts(console, scene.Counts);
  console.MoveCursor(ScoreColumn, CountsRow);
  console.PutText(scene.Score);
  BlankRow(console, StatusRow);
  if (!scene.Note.empty())
    console.PutText(scene.Note);
  else if (scene.Done)
    console.PutText(Done.View());
  else if (scene.Step != nullptr)
    console.PutText(StepText(*scene.Step));
  BlankRow(console, KeysRow);
  console.PutText(Keys.View());
  console.PutText(std::to_string(delayMilliseconds));
  console.PutText(KeysEnd.View());
}

}  // namespace

StepScene SceneAt(const StepRecord& record, int place) {
  place = std::clamp(place, 0, EndPlace(record));
  StepScene scene;
  scene.Method = record.Method;
  scene.Size = record.Size;
  scene.Values = record.Start;
  const auto values = std::span(record.Start).first(record.Size);
  scene.Smallest = *std::min_element(values.begin(), values.end());
  scene.Largest = *std::max_element(values.begin(), values.end());
  if (place == EndPlace(record)) {
    scene.Done = true;
    scene.InOrder = {1, record.Size};
  }
  if (place == 0 || record.Steps.empty()) return scene;
  const RecordedStep& kept = record.Steps[std::min<size_t>(place, record.Steps.size()) - 1];
  scene.Values = kept.Values;
  scene.Counts = kept.Counts;
  if (scene.Done) return scene;
  scene.Step = &kept.Step;
  scene.InOrder = InOrderPart(AlgorithmTextOf(record.Method), kept.Step.Variables.I, record.Size);
  return scene;
}

int EndPlace(const StepRecord& record) { return static_cast<int>(record.Steps.size()) + 1; }

int BarHalves(int value, int smallest, int largest, int rows) {
  const int most = 2 * rows;
  if (largest == smallest) return most;
  const long span = largest - smallest;
  return 1 + static_cast<int>(((value - smallest) * long{most - 1} + span / 2) / span);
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

BarSpan BarColumns(int position, int n) {
  // n bars of equal width with a blank column between them, centred in
  // the 75 columns.
  const int pitch = (BarsWidth + 1) / n;
  const int first = BarsFirstColumn + (BarsWidth - (n * pitch - 1)) / 2 + pitch * (position - 1);
  return {first, first + pitch - 2};
}

void DrawScene(Console& console, const StepScene& scene, int delayMilliseconds) {
  console.SetWindow(1, 1, 80, 25);
  DrawText(console, scene);
  DrawVariables(console, scene);
  DrawBars(console, scene);
  DrawStatus(console, scene, delayMilliseconds);
}
