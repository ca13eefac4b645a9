#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/algorithm_texts.h"
#include "model/help_text.h"
#include "runtime/range_check.h"
#include "runtime/short_text.h"

// The five classic quadratic sorts, each written once in sort_methods.h.
enum class SortKernel { SimpleExchange, MinimumSelection, Bubble, ImprovedBubble, Insertion };

extern const HelpText SimpleExchangeHelp;
extern const HelpText MinimumSelectionHelp;
extern const HelpText BubbleHelp;
extern const HelpText ImprovedBubbleHelp;
extern const HelpText InsertionHelp;

// How the growth chart draws a method's line: a colour a reader tells
// apart in print and on a projector, a dash pattern and a marker of its
// own, so that methods with the same counts stay apart on the same line.
enum class ChartMarker { Circle, Square, TriangleUp, Diamond, TriangleDown };
struct ChartStyle {
  std::string_view Colour;
  std::string_view Dash;  // "none" for a solid line
  ChartMarker Marker;
};

// Everything the program says about one method, in one row: the sorting
// and the step menu, the sort page, the comparison page, the step view
// and the command-line table all read it here.
struct MethodEntry {
  ShortText MenuText;  // also the heading of its pages and its name in the table
  uint8_t HotPos;      // 1-based position of the hot letter in MenuText
  uint16_t HelpNumber;
  const HelpText* Help;
  ShortText SortTitle;  // alone on the sort page while the clock is read
  std::string_view Token;  // ASCII, for the command line and CSV
  SortKernel Kernel;
  const AlgorithmText* Algorithm;  // as the step view shows it
  uint8_t SortTitleColumn;         // of SortTitle on the sort page
  ChartStyle Chart;
};

constexpr int MethodCount = 5;

// Methods 1..MethodCount, in the sorting menu's order.
inline constexpr std::array<MethodEntry, MethodCount> Methods = {{
    {Cp437Text("Egyszerű cserés"), 1, 4, &SimpleExchangeHelp, Cp437Text("Egyszerű cserés rendezés"),
     "simple-exchange", SortKernel::SimpleExchange, &SimpleExchangeText, 28, {"#1f77b4", "none", ChartMarker::Circle}},
    {Cp437Text("Minimumkiválasztásos"), 1, 5, &MinimumSelectionHelp, Cp437Text("Minimumkiválasztásos rendezés"),
     "minimum-selection", SortKernel::MinimumSelection, &MinimumSelectionText, 26,
     {"#d62728", "10 4", ChartMarker::Square}},
    {Cp437Text("Buborék"), 1, 6, &BubbleHelp, Cp437Text("Buborék"), "bubble", SortKernel::Bubble, &BubbleText, 36,
     {"#2ca02c", "2 3", ChartMarker::TriangleUp}},
    {Cp437Text("Javított buborék"), 1, 7, &ImprovedBubbleHelp, Cp437Text("Javított buborék"), "improved-bubble",
     SortKernel::ImprovedBubble, &ImprovedBubbleText, 32, {"#ff7f0e", "12 3 3 3", ChartMarker::Diamond}},
    {Cp437Text("Beillesztéses"), 3, 8, &InsertionHelp, Cp437Text("Beillesztéses"), "insertion",
     SortKernel::Insertion, &InsertionText, 36, {"#9467bd", "6 3 2 3 2 3", ChartMarker::TriangleDown}},
}};

// The row of method 1..MethodCount.
inline const MethodEntry& MethodOf(int method) { return Methods[CheckRange(method, 1, MethodCount) - 1]; }

// The textbook text of method 1..MethodCount.
inline const AlgorithmText& AlgorithmTextOf(int method) { return *MethodOf(method).Algorithm; }

// The menu text of method 1..MethodCount.
inline std::string_view MethodName(int method) { return MethodOf(method).MenuText.View(); }

// Every method but minimum selection exchanges only the pair it has just
// compared; minimum selection compares to find a pass's minimum and
// exchanges once, at the end of the pass.
inline bool ExchangesComparedPairs(int method) { return MethodOf(method).Kernel != SortKernel::MinimumSelection; }
