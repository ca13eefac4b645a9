#include "pages/pair_picture.h"

#include <algorithm>
#include <string>

#include "pages/bar_strip.h"
#include "pages/page_frame.h"
#include "pages/race_picture.h"
#include "pages/screen_area.h"
#include "pages/step_picture.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

constexpr int FirstRow = 2;
constexpr int InfoColumn = 56;  // past the longest line of any text

constexpr ShortText Done = Cp437Text("Kész.");

void PutAt(Console& console, int row, const std::string& text) {
  console.MoveCursor(InfoColumn, row);
  console.PutText(text);
}

// A method's block: its text from row top, beside it its name, variables,
// counts and whether it is done, and its elements under it.
void DrawBlock(Console& console, const RaceLane& lane, int place, int top, int stripRows) {
  const MethodId method = lane.Record.Method;
  const AlgorithmText& text = AlgorithmTextOf(method);
  const RecordedStep* made = StepAt(lane, place);
  DrawAlgorithmText(console, method, made != nullptr ? made->Step.Lines : 0, top, text.LineCount);
  const StripContent content = LaneContent(lane, place);
  console.MoveCursor(InfoColumn, top);
  PutLaneName(console, method);
  std::string variables = VariableText("i", content.Marks.I) + "  " + VariableText("j", content.Marks.J);
  if (!text.ThirdVariable.empty()) variables += "  " + VariableText(text.ThirdVariable, content.Marks.Third);
  PutAt(console, top + 1, variables);
  const SortCounts counts = StateAt(lane, place).Counts;
  PutAt(console, top + 2, std::string(LaneComparisonsLabel.View()) + std::to_string(counts.Comparisons));
  PutAt(console, top + 3, LaneRearrangedText(method, counts));
  const int steps = FinishOf(lane);
  std::string progress = StepProgress(std::min(place, steps), steps);
  if (FinishedAt(lane, place)) progress += "  " + std::string(Done.View());
  PutAt(console, top + 4, progress);
  DrawStrip(console, {top + text.LineCount, stripRows, true, false}, content);
}

}  // namespace

void DrawPair(Console& console, const Race& race, int place, int delayMilliseconds) {
  console.SetWindow(1, 1, 80, 25);
  const RaceLane& first = race.Lanes.at(0);
  const RaceLane& second = race.Lanes.at(1);
  const int firstLines = AlgorithmTextOf(first.Record.Method).LineCount;
  const int secondLines = AlgorithmTextOf(second.Record.Method).LineCount;
  const int stripRows = StepKeysRow - FirstRow - firstLines - secondLines;
  // Each strip needs its marks and its values; two long texts, as quick
  // sort's and merge sort's, leave too few rows.
  if (stripRows / 2 < 1 + ValueRowsOf(LaneContent(first, place))) {
    SayDoesNotFit(console, {FullFrameInside.Left, FirstRow, FullFrameInside.Right, StepKeysRow - 1});
  } else {
    DrawBlock(console, first, place, FirstRow, stripRows / 2);
    DrawBlock(console, second, place, FirstRow + firstLines + stripRows / 2, stripRows - stripRows / 2);
  }
  PutKeys(console, StepKeysRow, delayMilliseconds);
}
