#pragma once

#include "text_screen/console.h"

#include <span>
#include <string>
#include <string_view>

#include "model/method_table.h"
#include "model/sort_methods.h"
#include "model/sort_steps.h"
#include "model/step_record.h"
#include "pages/bar_strip.h"

// The step view's screen, all of it drawn from one StepScene: the method's
// text with the lines the step ran in reverse video and its variables
// beside it, with the part a method works on by parts and the parts
// waiting; the elements as bars sharing 75 columns, the part in order in
// shade blocks, the compared pair in yellow and an exchanged pair in red;
// under the bars the marks of i, j and m, the positions and the values,
// on two rows where they are wider than the bars; the second array's
// bars under them, where the method has one;
// then the counts, what the step did and the keys. Drawing a scene over
// another changes only the cells that differ, so a step sends the terminal
// no more than what it changed.

// What the view shows at one place of a StepRecord: 0 before the first
// step, k after step k, and one past the last step for the end.
struct StepScene {
  MethodId Method = MethodId::SimpleExchange;
  int Size = 0;
  StepValues Values{};
  StepValues Second{};  // the second array's, where the method has one
  int Smallest = 0;  // the bars' scale, the same at every place
  int Largest = 0;
  const SortStep* Step = nullptr;  // none at the start and at the end
  int StepNumber = 0;              // "Lépés: 3 / 15": the steps made so far, of all
  int StepCount = 0;
  SortCounts Counts;
  PositionSpan InOrder{1, 0};
  bool Done = false;
  std::string Note;   // in place of what the step did, as a prediction's question
  std::string Score;  // at the end of the counts' row
  std::string Keys;   // in place of the view's keys, where only others work
};

StepScene SceneAt(const StepRecord& record, int place);
// The place of the end: one past the last step.
int EndPlace(const StepRecord& record);

// A part of the array, "1..6"; nothing of none.
std::string PartText(const PositionSpan& part);

// A place a move or a comparison names: "A[3]", "y" for HeldPlace, "B[3]".
std::string PlaceName(int position);

// A move as the text writes it: "A[3]:=A[2]", "y:=A[3]", "A[1]:=y".
std::string MoveText(const StepMove& move);

// Moves in their order, those of neighbours to neighbours as one range,
// "B[1..3]:=A[4..6]", joined by between; by position alone, "B1..3:=4..6".
std::string MovesText(std::span<const StepMove> moves, std::string_view between, bool byPosition = false);

// How a comparison reads, holding or not: ">" or "≤" of A[i]>A[j], "≥" or
// "<" of A[j]≥y, in code page 437.
std::string_view RelationSign(Relation relation, bool holds);

// The step's comparison, "A[3] = 17 > A[4] = 12" or "A[2] = 8 > y = 3", in
// code page 437; y by name alone, "A[2] = 8 > y", where its value stands
// beside the comparison anyway; or by names alone, "A[3] > A[4]".
enum class ComparedValues { Both, NotOfY, None };
std::string ComparisonText(const SortStep& step, ComparedValues values = ComparedValues::Both);

// An exchange, "A[1] = 5 és A[4] = 1" or "A[4] = 5 önmagával", or
// without the values, "A[1] és A[4]".
std::string ExchangeText(const StepExchange& exchange, bool withValues);

// The comparison and the exchange that followed it: "A[3] = 17 > A[4] =
// 12: csere", "A[4] = 1 ≤ A[6] = 2, majd csere: A[1] = 5 és A[4] = 1"; or
// with the moves around it: "y:=A[2]; A[1] = 5 > y = 3, majd A[2]:=A[1]".
std::string StepText(const SortStep& step, ComparedValues values = ComparedValues::Both);

// The same in at most width cells: without the compared values where they
// make it longer, which the bars show anyway, and cut short at the last.
std::string FittedStepText(const SortStep& step, int width);

// The whole view inside the frame, the delay on the keys row.
void DrawScene(Console& console, const StepScene& scene, int delayMilliseconds);

// The method's text from row top on, the given lines in reverse video;
// rows past its last line up to top + rows - 1 are blanked.
void DrawAlgorithmText(Console& console, MethodId method, uint16_t lines, int top, int rows);

// "Lépés: 3 / 15": where every stepped view stands, the steps made of all.
std::string StepProgress(int made, int steps);

// The keys row of every stepped view, with the delay between steps.
void PutKeys(Console& console, int row, int delayMilliseconds);
constexpr int StepKeysRow = 23;

// The lines the step ran: black on grey.
constexpr uint8_t ReverseVideo = 0x70;
