#pragma once

#include "text_screen/console.h"

#include <array>
#include <cstdint>
#include <string>

#include "model/algorithm_texts.h"
#include "model/sort_steps.h"
#include "model/step_record.h"

// A method's elements as bars sharing the 75 columns, the part in order in
// shade blocks, the compared pair in yellow and an exchanged pair in red;
// under the bars, where the view has room, the marks of i, j and m and the
// positions; then the values, on two rows where they are wider than the
// bars. The step view, the race and the pair view all draw their arrays so.

// How a position stands out at a step.
enum class Light : uint8_t { None, Compared, Exchanged };
using StripLights = std::array<Light, MaxStepElements>;

// Lights the pair the step compared (y has no bar) and the pair it
// exchanged or the places it wrote; a change outshines a comparison.
void LightUp(StripLights& lights, const SortStep& step);
// Lights the places of the second array the step wrote.
void LightUpSecond(StripLights& lights, const SortStep& step);

// The mark the bars give a text's third variable, none where they give none.
inline std::string_view ThirdMarkOf(const AlgorithmText& text) { return text.MarksThird ? text.ThirdVariable : ""; }

struct StripContent {
  int Size = 0;
  StepValues Values{};
  int Smallest = 0;  // the bars' scale, the same at every step
  int Largest = 0;
  StripLights Lights{};
  PositionSpan InOrder{1, 0};
  TextVariables Marks;       // i, j and the third variable, marked under the bars
  std::string_view ThirdMark;  // the third variable's mark, where the bars show it
  PositionSpan Shown{1, MaxStepElements};  // the positions drawn; the rest have only their marks
};

// The strip's rows from Top: the bars, then the marks and the positions
// where asked, then the values on one row or two; the bars get what the
// rest leaves, none at all on the tightest screen.
struct StripRows {
  int Top;
  int Rows;
  bool Marks;
  bool Positions;
};

void DrawStrip(Console& console, const StripRows& rows, const StripContent& content);

// The rows the values take: two where one is wider than its bar.
int ValueRowsOf(const StripContent& content);

// The smallest and the largest of the first n values.
void ScaleTo(StripContent& content, const StepValues& values, int n);

// A bar's height in half rows, 1..2 × rows: the smallest value stands half
// a row tall and the largest the full rows, the rest in proportion; with
// all values equal every bar is full height.
int BarHalves(int value, int smallest, int largest, int rows = 8);

// The columns of bar 1..n when n bars share the row: the first and the last.
struct BarSpan {
  int First;
  int Last;
};
BarSpan BarColumns(int position, int n);

// Blanks a row from a column to the frame, a fixed number of cells, so a
// shorter text leaves nothing behind, and leaves the cursor there.
void BlankRow(Console& console, int row, int from);

// "i = 5" and the like, with nothing after the "=" for a variable unset.
std::string VariableText(std::string_view name, int value);

// Screen attributes of the arrays, for the README's and the tests' word.
constexpr uint8_t ComparedBar = 0x0E;      // yellow
constexpr uint8_t ExchangedBar = 0x0C;     // bright red
constexpr uint8_t ComparedLabel = 0x60;    // black on yellow: reverse video without colours
constexpr uint8_t ExchangedLabel = 0x40;   // black on red
constexpr uint8_t InOrderBar = 0x02;       // green, in shade blocks
