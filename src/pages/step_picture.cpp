#include "pages/step_picture.h"

#include <algorithm>
#include <span>

#include "pages/bar_strip.h"
#include "pages/page_frame.h"
#include "pages/sort_page.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

// Screen positions (the whole screen is the window).
constexpr int TextColumn = 3;
constexpr int FirstTextRow = 2;  // line k of the method's text on row FirstTextRow + k - 1
constexpr int VariableColumn = 60;
constexpr int StepNumberRow = FirstTextRow + 5;  // under the variables
constexpr StripRows BarRows{10, 11, true, true};
constexpr int CountsRow = 21;
constexpr int StatusRow = 22;
constexpr int ScoreColumn = 57;

constexpr ShortText Done = Cp437Text("Kész.");
constexpr ShortText Keys = Cp437Text("Szóköz: előre  Backspace: vissza  Enter: futás  +/-: ");
constexpr ShortText KeysEnd = Cp437Text(" ms  F1: billentyűk");
constexpr ShortText NotGreater = Cp437Text(" ≤ ");
constexpr ShortText WithItself = Cp437Text(" önmagával");
constexpr ShortText ThenExchange = Cp437Text(", majd csere: ");
constexpr ShortText Then = Cp437Text(", majd ");  // a variable's change
constexpr ShortText StepLabel = Cp437Text("Lépés: ");

std::string Element(int position, int value) {
  return PlaceName(position) + " = " + std::to_string(value);
}

std::string MovesText(std::span<const StepMove> moves, std::string_view between) {
  std::string text;
  for (const StepMove& move : moves) text += (text.empty() ? "" : std::string(between)) + MoveText(move);
  return text;
}

// "j = 0", or where the step moved it after its comparison, both values
// ("j = 1, majd 0"), so that the variable beside the message never
// contradicts the positions the message names.
std::string ChangeText(std::string_view name, int asked, int after) {
  if (after == NotSet) return VariableText(name, asked);
  if (asked == NotSet || asked == after) return VariableText(name, after);
  return VariableText(name, asked) + std::string(Then.View()) + std::to_string(after);
}

void PutVariable(Console& console, int row, const std::string& text) {
  console.MoveCursor(VariableColumn, row);
  console.PutText(text);
}

// The text's rows are blanked before, by DrawAlgorithmText.
void DrawVariables(Console& console, const StepScene& scene) {
  const TextVariables after = scene.Step != nullptr ? scene.Step->Variables : TextVariables{};
  const TextVariables asked = scene.Step != nullptr ? scene.Step->Asked : TextVariables{};
  PutVariable(console, FirstTextRow, VariableText("N", scene.Size));
  PutVariable(console, FirstTextRow + 1, ChangeText("i", asked.I, after.I));
  PutVariable(console, FirstTextRow + 2, ChangeText("j", asked.J, after.J));
  const std::string_view third = AlgorithmTextOf(scene.Method).ThirdVariable;
  if (!third.empty()) PutVariable(console, FirstTextRow + 3, ChangeText(third, asked.Third, after.Third));
  PutVariable(console, StepNumberRow, StepProgress(scene.StepNumber, scene.StepCount));
}

void DrawBars(Console& console, const StepScene& scene) {
  StripContent content{scene.Size, scene.Values, scene.Smallest, scene.Largest, {}, scene.InOrder, {}, {}};
  if (scene.Step != nullptr) {
    LightUp(content.Lights, *scene.Step);
    content.Marks = scene.Step->Variables;
  }
  content.ThirdMark = ThirdMarkOf(AlgorithmTextOf(scene.Method));
  DrawStrip(console, BarRows, content);
}

void DrawStatus(Console& console, const StepScene& scene, int delayMilliseconds) {
  BlankRow(console, CountsRow, TextColumn);
  PutCounts(console, scene.Counts, MethodOf(scene.Method).Rearranges);
  console.MoveCursor(ScoreColumn, CountsRow);
  console.PutText(scene.Score);
  BlankRow(console, StatusRow, TextColumn);
  if (!scene.Note.empty())
    console.PutText(scene.Note);
  else if (scene.Done)
    console.PutText(Done.View());
  else if (scene.Step != nullptr)
    console.PutText(StepText(*scene.Step));
  if (scene.Keys.empty()) {
    PutKeys(console, StepKeysRow, delayMilliseconds);
  } else {
    BlankRow(console, StepKeysRow, TextColumn);
    console.PutText(scene.Keys);
  }
}

}  // namespace

StepScene SceneAt(const StepRecord& record, int place) {
  place = std::clamp(place, 0, EndPlace(record));
  StepScene scene;
  scene.Method = record.Method;
  scene.Size = record.Size;
  scene.StepCount = static_cast<int>(record.Steps.size());
  scene.StepNumber = std::min(place, scene.StepCount);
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

std::string ComparisonText(const SortStep& step, bool withValueOfY) {
  const std::string second = step.Second == HeldPlace && !withValueOfY ? PlaceName(HeldPlace)
                                                                        : Element(step.Second, step.SecondValue);
  return Element(step.First, step.FirstValue) + (step.Greater ? std::string(" > ") : std::string(NotGreater.View())) +
         second;
}

std::string ExchangeText(const StepExchange& exchange, bool withValues) {
  const auto element = [withValues](int position, int value) {
    return withValues ? Element(position, value) : "A[" + std::to_string(position) + "]";
  };
  const std::string first = element(exchange.First, exchange.FirstValue);
  if (exchange.First == exchange.Second) return first + std::string(WithItself.View());
  return first + std::string(AndBetweenNames.View()) + element(exchange.Second, exchange.SecondValue);
}

std::string PlaceName(int position) {
  return position == HeldPlace ? std::string("y") : "A[" + std::to_string(position) + "]";
}

std::string MoveText(const StepMove& move) { return PlaceName(move.To) + ":=" + PlaceName(move.From); }

std::string StepText(const SortStep& step) {
  if (step.Moved()) {
    const auto moves = std::span(step.Moves);
    const auto before = moves.first(static_cast<size_t>(step.MovesBefore));
    const auto after = moves.subspan(before.size());
    std::string text = before.empty() ? "" : MovesText(before, ", ") + "; ";
    text += ComparisonText(step);
    if (!after.empty()) text += std::string(Then.View()) + MovesText(after, ", ");
    return text;
  }
  const std::string comparison = ComparisonText(step);
  if (!step.Exchanged()) return comparison;
  if (step.ExchangedComparedPair()) return comparison + ": csere";
  return comparison + std::string(ThenExchange.View()) + ExchangeText(step.Exchange, true);
}

void DrawAlgorithmText(Console& console, MethodId method, uint16_t lines, int top, int rows) {
  const AlgorithmText& text = AlgorithmTextOf(method);
  for (int line = 1; line <= rows; ++line) {
    const int row = top + line - 1;
    BlankRow(console, row, TextColumn);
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

std::string StepProgress(int made, int steps) {
  return std::string(StepLabel.View()) + std::to_string(made) + " / " + std::to_string(steps);
}

void PutKeys(Console& console, int row, int delayMilliseconds) {
  BlankRow(console, row, TextColumn);
  console.PutText(Keys.View());
  console.PutText(std::to_string(delayMilliseconds));
  console.PutText(KeysEnd.View());
}

void DrawScene(Console& console, const StepScene& scene, int delayMilliseconds) {
  console.SetWindow(1, 1, 80, 25);
  DrawAlgorithmText(console, scene.Method, scene.Step != nullptr ? scene.Step->Lines : 0, FirstTextRow,
                    MaxAlgorithmLines);
  DrawVariables(console, scene);
  DrawBars(console, scene);
  DrawStatus(console, scene, delayMilliseconds);
}
