/*
 * Draws a race at one place. Each lane gets a panel with its rank once finished, its name, its
 * counts and its bar strip. Under the panels, a two-row footer shows the step and keys, or the
 * ranking at the end. DrawRace splits the inside of the full-screen frame into the panels and the
 * footer. When the lanes cannot get LeastPanelRows each, it says the page does not fit instead.
 * LaneContent, LaneRearrangedText and PutLaneName are also used by the pair view.
 */
#include "pages/race_picture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/method_table.h"
#include "pages/bar_strip.h"
#include "pages/page_frame.h"
#include "pages/screen_area.h"
#include "pages/step_picture.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

// The panels share the rows above the clock and the keys, four each at
// most: a name row and three for the strip, or at least two, for 25
// values on two rows.
constexpr int LeastPanelRows = 3;
constexpr int MostPanelRows = 4;
constexpr int FooterRows = 2;
// The inside of the full frame is 22 rows and the footer takes 2, leaving 20. Six lanes at 3 rows
// need 18, which fits.
static_assert(MostRaceLanes * LeastPanelRows <= FullFrameInside.Height() - FooterRows,
              "every lane of the largest race must have its rows");
constexpr int PlaceColumn = 3;
constexpr int NameColumn = 7;
// Counts start two columns past the longest method name, so they never run into a name.
constexpr int CountsColumn = NameColumn + LongestMethodName() + 2;
constexpr int LineWidth = 76;

constexpr ShortText RankingLabel = Cp437Text("Helyezések:");
constexpr ShortText LaneExchangesLabel = Cp437Text("Csere: ");
constexpr ShortText LaneMovesLabel = Cp437Text("Mozgatás: ");

void DrawPanel(Console& console, const Race& race, int lane, const Area& panel, int place) {
  const RaceLane& run = race.Lanes[lane];
  const int top = panel.Top;
  BlankRow(console, top, PlaceColumn);
  // The rank is written only once the lane has finished; before that the place column stays blank.
  if (FinishedAt(run, place)) console.PutText(std::to_string(RankOf(race, lane)) + ".");
  console.MoveCursor(NameColumn, top);
  PutLaneName(console, run.Record.Method);
  const SortCounts counts = StateAt(run, place).Counts;
  console.MoveCursor(CountsColumn, top);
  console.PutText(std::string(LaneComparisonsLabel.View()) + std::to_string(counts.Comparisons) + "   " +
                  LaneRearrangedText(run.Record.Method, counts));
  // The strip gets every panel row under the name row: a 4-row panel gives it 3.
  DrawStrip(console, {top + 1, panel.Height() - 1, false, false}, LaneContent(run, place));
}

// "Helyezések: 1. Beillesztéses; 2. Egyszerű cserés, ..." on as many rows
// as it takes, broken between names.
std::vector<std::string> RankingRows(const Race& race) {
  // Lanes with the same rank form a group. The number goes on the first name of the group, commas
  // join names inside it and a semicolon ends it. Ranks 1, 1 and 3 give "1. A," "B;" "3. C;".
  std::vector<std::string> pieces = {std::string(RankingLabel.View())};
  const int lanes = static_cast<int>(race.Lanes.size());
  for (int rank = 1; rank <= lanes; ++rank) {
    std::vector<int> group;
    for (int lane = 0; lane < lanes; ++lane)
      if (RankOf(race, lane) == rank) group.push_back(lane);
    for (size_t k = 0; k < group.size(); ++k) {
      std::string piece = k == 0 ? std::to_string(rank) + ". " : "";
      piece += MethodName(race.Lanes[group[k]].Record.Method);
      piece += k + 1 < group.size() ? "," : ";";
      pieces.push_back(piece);
    }
  }
  // The last piece's closing mark becomes a full stop, so the example ends "3. C.". With no lanes,
  // the label's colon becomes the stop.
  pieces.back().back() = '.';
  std::vector<std::string> rows = {""};
  for (const std::string& piece : pieces) {
    // A piece starts a new row only if the current row is not empty and would grow past LineWidth.
    // A row of 70 characters with a 6-character piece needs 70 + 1 + 6 = 77, so the piece moves
    // down. A single piece longer than the width still gets a row of its own.
    if (!rows.back().empty() && static_cast<int>(rows.back().size() + 1 + piece.size()) > LineWidth)
      rows.push_back("");
    rows.back() += (rows.back().empty() ? "" : " ") + piece;
  }
  return rows;
}

// The race step over the keys, and at the end the ranking in their stead.
void DrawFooter(Console& console, const Area& footer, const Race& race, int place, int delayMilliseconds) {
  // At the end place the ranking fills the footer rows and blanks the rest. Ranking rows beyond
  // the footer's height are not shown.
  if (place == RaceEnd(race)) {
    const std::vector<std::string> rows = RankingRows(race);
    for (int row = footer.Top; row <= footer.Bottom; ++row) {
      BlankRow(console, row, PlaceColumn);
      if (row - footer.Top < static_cast<int>(rows.size())) console.PutText(rows[row - footer.Top]);
    }
    return;
  }
  BlankRow(console, footer.Top, PlaceColumn);
  // The end place itself shows the ranking, so progress is counted up to RaceEnd - 1.
  console.PutText(StepProgress(place, RaceEnd(race) - 1));
  PutKeys(console, footer.Bottom, delayMilliseconds);
}

}  // namespace

StripContent LaneContent(const RaceLane& lane, int place) {
  const StepRecord& record = lane.Record;
  StripContent content;
  content.Size = record.Size;
  content.Values = StateAt(lane, place).Values;
  ScaleTo(content, record.Start, record.Size);
  content.ThirdMark = ThirdMarkOf(AlgorithmTextOf(record.Method));
  // A finished lane shows the whole array in order, with no lights or marks.
  if (FinishedAt(lane, place)) {
    content.InOrder = {1, record.Size};
    return content;
  }
  // Where the lane has no step at this place, the lights, marks and part in order keep their
  // defaults.
  if (const RecordedStep* made = StepAt(lane, place)) {
    LightUp(content.Lights, made->Step);
    content.Marks = made->Step.Variables;
    content.InOrder = InOrderPart(AlgorithmTextOf(record.Method), content.Marks.I, made->Step.Part, record.Size);
  }
  return content;
}

void DrawRace(Console& console, const Race& race, int place, int delayMilliseconds) {
  console.SetWindow(1, 1, 80, 25);
  // The frame's inside runs over rows 2..23; the panels get 2..21 and the footer 22..23.
  const AreaSplit inside = BottomRows(FullFrameInside, FooterRows);
  const int lanes = static_cast<int>(race.Lanes.size());
  // Twenty rows for 6 lanes give min(4, 20 / 6) = 3 rows each; for 4 lanes, min(4, 5) = 4.
  const std::optional<std::vector<Area>> panels = EvenRows(inside.Above, lanes, LeastPanelRows, MostPanelRows);
  if (!panels) {
    SayDoesNotFit(console, inside.Above);
    return;
  }
  for (int lane = 0; lane < lanes; ++lane) DrawPanel(console, race, lane, (*panels)[lane], place);
  DrawFooter(console, inside.Below, race, place, delayMilliseconds);
}

std::string LaneRearrangedText(MethodId method, const SortCounts& counts) {
  // A method that moves elements reports its moves; every other method reports its exchanges.
  if (MethodOf(method).Rearranges == Rearranging::Moves)
    return std::string(LaneMovesLabel.View()) + std::to_string(counts.Moves);
  return std::string(LaneExchangesLabel.View()) + std::to_string(counts.Exchanges);
}

void PutLaneName(Console& console, MethodId method) {
  console.BrightText();
  console.PutText(MethodName(method));
  console.NormalText();
}
