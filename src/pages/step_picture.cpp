/*
 * Turns a StepRecord into what the step view shows, and draws it. SceneAt picks, for a place
 * between 0 and EndPlace, the values, the step, the counts and the part in order. The text helpers
 * write comparisons, exchanges and moves in the method's notation. DrawScene draws in a fixed
 * order: the method's text, which blanks its rows, then the variables over those rows, the bars
 * below the text, and the counts, status and keys rows.
 */
#include "pages/step_picture.h"

#include <algorithm>
#include <cstdlib>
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
constexpr int LeastTextRows = 8;  // a longer text pushes the bars down
constexpr int VariableColumn = 60;
constexpr int VariableWidth = 19;  // to the frame
// With the text from row 2, the part sits on row 6, the step number on row 7 and the waiting parts
// from row 8.
constexpr int PartRow = FirstTextRow + 4;
constexpr int StepNumberRow = FirstTextRow + 5;  // under the variables
constexpr int PartsRow = StepNumberRow + 1;  // and the rows under it, as far as the text goes
constexpr int LastBarsRow = 20;
constexpr int SecondArrayRows = 4;  // bars, l's mark and the values
constexpr int CountsRow = 21;
constexpr int StatusRow = 22;
constexpr int StatusWidth = 76;  // to the frame
constexpr int ScoreColumn = 57;

constexpr ShortText Done = Cp437Text("Kész.");
constexpr ShortText Keys = Cp437Text("Szóköz: előre  Backspace: vissza  Enter: futás  +/-: ");
constexpr ShortText KeysEnd = Cp437Text(" ms  F1: billentyűk");
constexpr ShortText AtMostSign = Cp437Text("≤");
constexpr ShortText AtLeastSign = Cp437Text("≥");
constexpr ShortText WithItself = Cp437Text(" önmagával");
constexpr ShortText ThenExchange = Cp437Text(", majd csere: ");
constexpr ShortText Then = Cp437Text(", majd ");  // a variable's change
constexpr ShortText StepLabel = Cp437Text("Lépés: ");
constexpr ShortText WaitingLabel = Cp437Text("Vár: ");
constexpr ShortText MoreWaiting = Cp437Text("és még ");
constexpr ShortText SecondArrayLabel = Cp437Text("B: a lenti oszlopok");

std::string Element(int position, int value) {
  return PlaceName(position) + " = " + std::to_string(value);
}

// Where a move follows the one before it, neighbour to neighbour in the
// same arrays, as copying a run does.
bool Continues(const StepMove& before, const StepMove& move) {
  // A continuing move goes one position further in the same array on both sides and never uses y.
  // Positions compare by absolute value, as RangeName prints them, so A[4]:=B[1] followed by
  // A[5]:=B[2] continues.
  const auto next = [](int place, int after) {
    return place != HeldPlace && after != HeldPlace && InSecond(place) == InSecond(after) &&
           std::abs(after) == std::abs(place) + 1;
  };
  return next(before.From, move.From) && next(before.To, move.To);
}

// "A[3]", "A[3..5]", "B[1..2]", "y"; by position alone, "3", "3..5",
// "B1..2", "y".
std::string RangeName(int first, int last, bool byPosition) {
  if (first == HeldPlace) return PlaceName(HeldPlace);
  std::string positions = std::to_string(std::abs(first));
  if (last != first) positions += ".." + std::to_string(std::abs(last));
  const std::string array = InSecond(first) ? "B" : "A";
  // By position alone, A's range is bare numbers and B's keeps only its letter.
  if (byPosition) return (InSecond(first) ? array : "") + positions;
  return array + "[" + positions + "]";
}

// "j = 0", or where the step moved it after its comparison, both values
// ("j = 1, majd 0"), so that the variable beside the message never
// contradicts the positions the message names.
std::string ChangeText(std::string_view name, int asked, int after) {
  // With no value after the step, the asked one shows. With no asked value or no change, the value
  // after shows. Otherwise both show, as "j = 1, majd 0".
  if (after == NotSet) return VariableText(name, asked);
  if (asked == NotSet || asked == after) return VariableText(name, after);
  return VariableText(name, asked) + std::string(Then.View()) + std::to_string(after);
}

void PutVariable(Console& console, int row, const std::string& text) {
  console.MoveCursor(VariableColumn, row);
  console.PutText(text);
}

// "Vár: 8..9, 11..12" from the next to split on, on the rows it takes
// from PartsRow to last; what does not fit is counted on the last.
void DrawWaiting(Console& console, const std::vector<PositionSpan>& waiting, int last) {
  if (waiting.empty()) return;
  std::vector<std::string> rows = {std::string(WaitingLabel.View())};
  // With the text on rows 2 to 9, last is 9 and the list gets rows 8 and 9.
  const int rowCount = last - PartsRow + 1;
  // The list runs from the back of waiting, so its last entry, the next part to split on, comes
  // first.
  for (auto part = waiting.rbegin(); part != waiting.rend(); ++part) {
    const std::string piece = PartText(*part) + (part + 1 != waiting.rend() ? "," : "");
    // A piece that would pass the 19 columns starts a new row. On the last allowed row, it instead
    // replaces that row with a count of the pieces left, this one included.
    if (static_cast<int>(rows.back().size() + 1 + piece.size()) > VariableWidth) {
      if (static_cast<int>(rows.size()) == rowCount) {
        rows.back() = std::string(MoreWaiting.View()) + std::to_string(waiting.rend() - part);
        break;
      }
      rows.emplace_back();
    }
    // The label ends in its own space, so the first piece joins it directly; later pieces on a row
    // get one space.
    rows.back() += (rows.back().empty() || rows.back() == WaitingLabel.View() ? "" : " ") + piece;
  }
  for (size_t row = 0; row < rows.size(); ++row) PutVariable(console, PartsRow + static_cast<int>(row), rows[row]);
}

// The text's rows are blanked before, by DrawAlgorithmText.
void DrawVariables(Console& console, const StepScene& scene, int lastTextRow) {
  // Without a step, both sets of variables are default-constructed.
  const TextVariables after = scene.Step != nullptr ? scene.Step->Variables : TextVariables{};
  const TextVariables asked = scene.Step != nullptr ? scene.Step->Asked : TextVariables{};
  PutVariable(console, FirstTextRow, VariableText("N", scene.Size));
  PutVariable(console, FirstTextRow + 1, ChangeText("i", asked.I, after.I));
  PutVariable(console, FirstTextRow + 2, ChangeText("j", asked.J, after.J));
  const std::string_view third = AlgorithmTextOf(scene.Method).ThirdVariable;
  if (!third.empty()) PutVariable(console, FirstTextRow + 3, ChangeText(third, asked.Third, after.Third));
  PutVariable(console, StepNumberRow, StepProgress(scene.StepNumber, scene.StepCount));
  const bool merges = AlgorithmTextOf(scene.Method).ByParts == Parts::Merges;
  // For merges, B's label goes on the row under k even at the start and the end.
  if (merges) PutVariable(console, PartsRow + 1, std::string(SecondArrayLabel.View()));
  // The part, k and the waiting list show only while a step has a part.
  if (scene.Step == nullptr || scene.Step->Part.Empty()) return;
  const PositionSpan& part = scene.Step->Part;
  PutVariable(console, PartRow, "e..u = " + PartText(part));
  if (merges) PutVariable(console, PartsRow, VariableText("k", MiddleOf(part)));
  DrawWaiting(console, scene.Step->Waiting, lastTextRow);
}

// The second array's elements the step shows: those the part's merge has
// written so far; at the end, all of them.
PositionSpan SecondShown(const StepScene& scene) {
  // A part 3..6 with the third variable at 5 shows B[3..4]; with no step, the span {1, 0} shows
  // none.
  if (scene.Done) return {1, scene.Size};
  if (scene.Step == nullptr) return {1, 0};
  return {scene.Step->Part.First, scene.Step->Variables.Third - 1};
}

// B's bars on its rows: what the step wrote lit, l marked under them.
void DrawSecondArray(Console& console, const StepScene& scene, const StripRows& rows) {
  StripContent second{scene.Size, scene.Second, scene.Smallest, scene.Largest, {}, {1, 0}, {}, {}};
  second.Shown = SecondShown(scene);
  if (scene.Step != nullptr) {
    LightUpSecond(second.Lights, *scene.Step);
    // On B only the third variable's mark is drawn; i and j stay unset.
    second.Marks = {NotSet, NotSet, scene.Step->Variables.Third};
  }
  second.ThirdMark = AlgorithmTextOf(scene.Method).ThirdVariable;
  DrawStrip(console, rows, second);
}

void DrawBars(Console& console, const StepScene& scene, int top) {
  const AlgorithmText& text = AlgorithmTextOf(scene.Method);
  // For merges, the second array takes the bottom four rows. With bars from row 10, A gets rows 10
  // to 16 and B rows 17 to 20.
  const int secondRows = text.ByParts == Parts::Merges ? SecondArrayRows : 0;
  StripContent content{scene.Size, scene.Values, scene.Smallest, scene.Largest, {}, scene.InOrder, {}, {}};
  if (scene.Step != nullptr) {
    LightUp(content.Lights, *scene.Step);
    content.Marks = scene.Step->Variables;
  }
  content.ThirdMark = ThirdMarkOf(text);
  DrawStrip(console, {top, LastBarsRow - top + 1 - secondRows, true, true}, content);
  if (secondRows > 0) DrawSecondArray(console, scene, {LastBarsRow - secondRows + 1, secondRows, true, false});
}

void DrawStatus(Console& console, const StepScene& scene, int delayMilliseconds) {
  BlankRow(console, CountsRow, TextColumn);
  PutCounts(console, scene.Counts, MethodOf(scene.Method).Rearranges);
  console.MoveCursor(ScoreColumn, CountsRow);
  console.PutText(scene.Score);
  BlankRow(console, StatusRow, TextColumn);
  // A Note takes precedence over the end's message, which takes precedence over the step's own
  // text; at the start the row stays blank.
  if (!scene.Note.empty())
    console.PutText(scene.Note);
  else if (scene.Done)
    console.PutText(Done.View());
  else if (scene.Step != nullptr)
    console.PutText(FittedStepText(*scene.Step, StatusWidth));
  // A scene with its own Keys replaces the view's keys row, as a prediction's answer keys do.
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
  // At the end place, one past the last step, the number shows all the steps made: place 16 of 15
  // steps shows 15.
  scene.StepNumber = std::min(place, scene.StepCount);
  scene.Values = record.Start;
  // The bar scale comes from the first Size starting values, so it stays fixed at every place.
  const auto values = std::span(record.Start).first(record.Size);
  scene.Smallest = *std::min_element(values.begin(), values.end());
  scene.Largest = *std::max_element(values.begin(), values.end());
  if (place == EndPlace(record)) {
    scene.Done = true;
    scene.InOrder = {1, record.Size};
  }
  // Place 0, or a record with no steps, shows the starting values with no step.
  if (place == 0 || record.Steps.empty()) return scene;
  // Place k shows the arrays and counts after step k; the end place, 16 of 15 steps, clamps to
  // step 15.
  const RecordedStep& kept = record.Steps[std::min<size_t>(place, record.Steps.size()) - 1];
  scene.Values = kept.Values;
  scene.Second = kept.Second;
  scene.Counts = kept.Counts;
  if (scene.Done) return scene;
  scene.Step = &kept.Step;
  scene.InOrder = InOrderPart(AlgorithmTextOf(record.Method), kept.Step.Variables.I, kept.Step.Part, record.Size);
  return scene;
}

int EndPlace(const StepRecord& record) { return static_cast<int>(record.Steps.size()) + 1; }

std::string ComparisonText(const SortStep& step, ComparedValues values) {
  const auto named = [](int position, int value, bool shown) {
    return shown ? Element(position, value) : PlaceName(position);
  };
  // The first element's value shows unless values is None. The second's shows only with Both, or
  // with NotOfY when it is not y.
  const std::string first = named(step.First, step.FirstValue, values != ComparedValues::None);
  const std::string second =
      named(step.Second, step.SecondValue,
            values == ComparedValues::Both || (values == ComparedValues::NotOfY && step.Second != HeldPlace));
  return first + " " + std::string(RelationSign(step.Asks, step.Holds)) + " " + second;
}

std::string_view RelationSign(Relation relation, bool holds) {
  switch (relation) {
    case Relation::Greater: return holds ? ">" : AtMostSign.View();
    case Relation::AtLeast: return holds ? AtLeastSign.View() : "<";
    case Relation::AtMost: return holds ? AtMostSign.View() : ">";
  }
  return {};
}

std::string ExchangeText(const StepExchange& exchange, bool withValues) {
  const auto element = [withValues](int position, int value) {
    return withValues ? Element(position, value) : "A[" + std::to_string(position) + "]";
  };
  const std::string first = element(exchange.First, exchange.FirstValue);
  // An element exchanged with its own position is named once.
  if (exchange.First == exchange.Second) return first + std::string(WithItself.View());
  return first + std::string(AndBetweenNames.View()) + element(exchange.Second, exchange.SecondValue);
}

std::string PartText(const PositionSpan& part) {
  return part.Empty() ? "" : std::to_string(part.First) + ".." + std::to_string(part.Last);
}

std::string PlaceName(int position) {
  if (position == HeldPlace) return "y";
  if (InSecond(position)) return "B[" + std::to_string(PositionInSecond(position)) + "]";
  return "A[" + std::to_string(position) + "]";
}

std::string MoveText(const StepMove& move) { return PlaceName(move.To) + ":=" + PlaceName(move.From); }

std::string MovesText(std::span<const StepMove> moves, std::string_view between, bool byPosition) {
  std::string text;
  // Each pass takes the longest run of continuing moves from first to last and names it as one
  // range; the next pass starts after last. B[1]:=A[4], B[2]:=A[5], B[3]:=A[6] make one entry,
  // B[1..3]:=A[4..6].
  for (size_t first = 0, last = 0; first < moves.size(); first = last + 1) {
    last = first;
    while (last + 1 < moves.size() && Continues(moves[last], moves[last + 1])) ++last;
    if (!text.empty()) text += between;
    text += RangeName(moves[first].To, moves[last].To, byPosition) + ":=" +
            RangeName(moves[first].From, moves[last].From, byPosition);
  }
  return text;
}

std::string StepText(const SortStep& step, ComparedValues values) {
  if (step.Moved()) {
    const auto moves = std::span(step.Moves);
    // The first MovesBefore moves come before the comparison, joined to it by "; ". The rest
    // follow the comparison after ", majd ".
    const auto before = moves.first(static_cast<size_t>(step.MovesBefore));
    const auto after = moves.subspan(before.size());
    std::string text = before.empty() ? "" : MovesText(before, ", ") + "; ";
    text += ComparisonText(step, values);
    if (!after.empty()) text += std::string(Then.View()) + MovesText(after, ", ");
    return text;
  }
  const std::string comparison = ComparisonText(step, values);
  // Without an exchange, the comparison stands alone. An exchange of the compared pair adds only
  // ": csere". Any other exchange is named in full, with values unless values is None.
  if (!step.Exchanged()) return comparison;
  if (step.ExchangedComparedPair()) return comparison + ": csere";
  return comparison + std::string(ThenExchange.View()) + ExchangeText(step.Exchange, values != ComparedValues::None);
}

std::string FittedStepText(const SortStep& step, int width) {
  const auto fits = [width](const std::string& text) { return static_cast<int>(text.size()) <= width; };
  const std::string full = StepText(step);
  // Tries the full text, then names alone, then cuts the named text: with width 76, a 90-character
  // text keeps 73 characters and "...", 76 in all.
  if (fits(full)) return full;
  const std::string named = StepText(step, ComparedValues::None);
  if (fits(named)) return named;
  return named.substr(0, static_cast<size_t>(std::max(0, width - 3))) + "...";
}

void DrawAlgorithmText(Console& console, MethodId method, uint16_t lines, int top, int rows) {
  const AlgorithmText& text = AlgorithmTextOf(method);
  // Every row up to rows is blanked first, so a shorter method's text leaves nothing of a longer
  // one behind.
  for (int line = 1; line <= rows; ++line) {
    const int row = top + line - 1;
    BlankRow(console, row, TextColumn);
    if (line > text.LineCount) continue;
    console.MoveCursor(TextColumn, row);
    const std::string_view words = text.Lines[line - 1].View();
    // The leading spaces stay in normal video, so the highlight starts at the first word; bit
    // Lines(line) of lines selects which lines are highlighted.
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
  const int textRows = std::max(LeastTextRows, AlgorithmTextOf(scene.Method).LineCount);
  DrawAlgorithmText(console, scene.Method, scene.Step != nullptr ? scene.Step->Lines : 0, FirstTextRow, textRows);
  // The variables are drawn after the text, because DrawAlgorithmText blanks the rows they share.
  DrawVariables(console, scene, FirstTextRow + textRows - 1);
  DrawBars(console, scene, FirstTextRow + textRows);
  DrawStatus(console, scene, delayMilliseconds);
}
