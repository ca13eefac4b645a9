#include "pages/step_picture.h"

#include <algorithm>
#include <span>

#include "pages/bar_strip.h"
#include "pages/page_frame.h"
#include "pages/timed_runs.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

// Screen positions (the whole screen is the window).
constexpr int TextColumn = 3;
constexpr int FirstTextRow = 2;  // line k of the method's text on row FirstTextRow + k - 1
constexpr int VariableColumn = 60;
constexpr StripRows BarRows{10, 11, true, true};
constexpr int CountsRow = 21;
constexpr int StatusRow = 22;
constexpr int ScoreColumn = 57;

constexpr ShortText Done = Cp437Text("Kész.");
constexpr ShortText Keys = Cp437Text("Szóköz: előre  Backspace: vissza  Enter: futás  +/-: ");
constexpr ShortText KeysEnd = Cp437Text(" ms  F1: billentyűk");
constexpr ShortText NotGreater = Cp437Text(" ≤ ");
constexpr ShortText WithItself = Cp437Text(" önmagával");

std::string Element(int position, int value) {
  return "A[" + std::to_string(position) + "] = " + std::to_string(value);
}

void PutVariable(Console& console, int row, std::string_view name, int value) {
  console.MoveCursor(VariableColumn, row);
  console.PutText(VariableText(name, value));
}

void DrawVariables(Console& console, const StepScene& scene) {
  const TextVariables variables = scene.Step != nullptr ? scene.Step->Variables : TextVariables{};
  PutVariable(console, FirstTextRow, "N", scene.Size);
  PutVariable(console, FirstTextRow + 1, "i", variables.I);
  PutVariable(console, FirstTextRow + 2, "j", variables.J);
  const std::string_view third = AlgorithmTextOf(scene.Method).ThirdVariable;
  if (!third.empty()) PutVariable(console, FirstTextRow + 3, third, variables.Third);
}

void DrawBars(Console& console, const StepScene& scene) {
  StripContent content{scene.Size, scene.Values, scene.Smallest, scene.Largest, {}, scene.InOrder, {}, false};
  if (scene.Step != nullptr) {
    LightUp(content.Lights, *scene.Step);
    content.Marks = scene.Step->Variables;
  }
  content.MarksThird = AlgorithmTextOf(scene.Method).ThirdVariable == "m";
  DrawStrip(console, BarRows, content);
}

void DrawStatus(Console& console, const StepScene& scene, int delayMilliseconds) {
  BlankRow(console, CountsRow, TextColumn);
  PutCounts(console, scene.Counts);
  console.MoveCursor(ScoreColumn, CountsRow);
  console.PutText(scene.Score);
  BlankRow(console, StatusRow, TextColumn);
  if (!scene.Note.empty())
    console.PutText(scene.Note);
  else if (scene.Done)
    console.PutText(Done.View());
  else if (scene.Step != nullptr)
    console.PutText(StepText(*scene.Step));
  PutKeys(console, StepKeysRow, delayMilliseconds);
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

std::string StepText(const SortStep& step) {
  std::string text = Element(step.First, step.FirstValue);
  if (step.Compared) {
    text += step.Greater ? std::string(" > ") : std::string(NotGreater.View());
    text += Element(step.Second, step.SecondValue);
  } else if (step.First == step.Second) {
    text += WithItself.View();
  } else {
    text += AndBetweenNames.View();
    text += Element(step.Second, step.SecondValue);
  }
  if (step.Exchanged) text += ": csere";
  return text;
}

void DrawAlgorithmText(Console& console, int method, uint16_t lines, int top, int rows) {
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
