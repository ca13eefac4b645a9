#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/algorithm_texts.h"
#include "model/help_text.h"
#include "runtime/range_check.h"
#include "runtime/short_text.h"
#include "runtime/upper_case.h"

// A method, by its row of the method table; its sort is written once in
// sort_methods.h.
enum class MethodId : uint8_t {
  SimpleExchange,
  MinimumSelection,
  Bubble,
  ImprovedBubble,
  Insertion,
  ImprovedInsertion,
  Quick,
  Merge
};

// What a comparison of the method decides, which prediction asks the class:
// whether the compared pair changes places, whether a new minimum is found,
// whether the element compared with y moves right, whether it stays on its
// side of y, or whether the right half's element goes to B next. Each is
// asked so that "yes" is the comparison holding.
enum class Question : uint8_t { Exchange, NewMinimum, Move, Stays, RightFirst };

// How a method puts elements in their places: by exchanging two, or by
// moving one at a time. The views count and name what it does.
enum class Rearranging : uint8_t { Exchanges, Moves };

extern const HelpText SimpleExchangeHelp;
extern const HelpText MinimumSelectionHelp;
extern const HelpText BubbleHelp;
extern const HelpText ImprovedBubbleHelp;
extern const HelpText InsertionHelp;
extern const HelpText ImprovedInsertionHelp;
extern const HelpText QuickHelp;
extern const HelpText MergeHelp;

// How the growth chart draws a method's line: a colour a reader tells
// apart in print and on a projector, a dash pattern and a marker of its
// own, so that methods with the same counts stay apart on the same line.
enum class ChartMarker { Circle, Square, TriangleUp, Diamond, TriangleDown, Cross, Star, Hexagon };
struct ChartStyle {
  std::string_view Colour;
  std::string_view Dash;  // "none" for a solid line
  ChartMarker Marker;
};

// The title a method's sort page shows alone while the clock is read, and
// its column. Only the sorting menu's methods have a sort page.
struct SortPageTitle {
  ShortText Text;
  uint8_t Column;
};

// Everything the program says about one method, in one row: the sorting
// and the step menu, the sort page, the comparison page, the step view
// and the command-line table all read it here.
struct MethodEntry {
  MethodId Id;
  ShortText MenuText;  // also the heading of its pages and its name in the table
  uint8_t HotPos;      // 1-based position of the hot letter in MenuText
  uint16_t HelpNumber;
  const HelpText* Help;
  std::optional<SortPageTitle> SortPage;  // none: not in the sorting menu
  std::string_view Token;  // ASCII, for the command line and CSV
  const AlgorithmText* Algorithm;  // as the step view shows it
  Question Asks;
  Rearranging Rearranges;
  ChartStyle Chart;
};

// In the order every list of the methods keeps: the sorting menu's
// methods first.
inline constexpr std::array Methods = {
    MethodEntry{MethodId::SimpleExchange, Cp437Text("Egyszerű cserés"), 1, 4, &SimpleExchangeHelp,
                SortPageTitle{Cp437Text("Egyszerű cserés rendezés"), 28}, "simple-exchange", &SimpleExchangeText,
                Question::Exchange, Rearranging::Exchanges, {"#1f77b4", "none", ChartMarker::Circle}},
    MethodEntry{MethodId::MinimumSelection, Cp437Text("Minimumkiválasztásos"), 1, 5, &MinimumSelectionHelp,
                SortPageTitle{Cp437Text("Minimumkiválasztásos rendezés"), 26}, "minimum-selection",
                &MinimumSelectionText, Question::NewMinimum, Rearranging::Exchanges,
                {"#d62728", "10 4", ChartMarker::Square}},
    MethodEntry{MethodId::Bubble, Cp437Text("Buborék"), 1, 6, &BubbleHelp, SortPageTitle{Cp437Text("Buborék"), 36},
                "bubble", &BubbleText, Question::Exchange, Rearranging::Exchanges,
                {"#2ca02c", "2 3", ChartMarker::TriangleUp}},
    MethodEntry{MethodId::ImprovedBubble, Cp437Text("Javított buborék"), 1, 7, &ImprovedBubbleHelp,
                SortPageTitle{Cp437Text("Javított buborék"), 32}, "improved-bubble", &ImprovedBubbleText,
                Question::Exchange, Rearranging::Exchanges, {"#ff7f0e", "12 3 3 3", ChartMarker::Diamond}},
    MethodEntry{MethodId::Insertion, Cp437Text("Beillesztéses"), 3, 8, &InsertionHelp,
                SortPageTitle{Cp437Text("Beillesztéses"), 36}, "insertion", &InsertionText, Question::Exchange,
                Rearranging::Exchanges, {"#9467bd", "6 3 2 3 2 3", ChartMarker::TriangleDown}},
    MethodEntry{MethodId::ImprovedInsertion, Cp437Text("Javított beillesztéses"), 13, 14, &ImprovedInsertionHelp,
                std::nullopt, "improved-insertion", &ImprovedInsertionText, Question::Move, Rearranging::Moves,
                {"#8c564b", "8 2 2 2", ChartMarker::Cross}},
    MethodEntry{MethodId::Quick, Cp437Text("Gyorsrendezés"), 1, 15, &QuickHelp, std::nullopt, "quick", &QuickText,
                Question::Stays, Rearranging::Moves, {"#e377c2", "14 4 2 4", ChartMarker::Star}},
    MethodEntry{MethodId::Merge, Cp437Text("Összefésüléses"), 6, 16, &MergeHelp, std::nullopt, "merge",
                &MergeText, Question::RightFirst, Rearranging::Moves, {"#17becf", "4 2", ChartMarker::Hexagon}},
};

constexpr int MethodCount = static_cast<int>(Methods.size());

// A row's place in the table is its id, so that an id finds its row
// without a search; a row out of place stops the build.
consteval bool EveryRowAtItsId() {
  for (size_t r = 0; r < Methods.size(); ++r)
    if (static_cast<size_t>(Methods[r].Id) != r) return false;
  return true;
}
static_assert(EveryRowAtItsId(), "the method table's rows must stand in the order of MethodId");

// Every method, in the table's order.
inline constexpr std::array<MethodId, MethodCount> AllMethods = [] {
  std::array<MethodId, MethodCount> all{};
  for (size_t r = 0; r < Methods.size(); ++r) all[r] = Methods[r].Id;
  return all;
}();

// The longest menu text of a method, for the columns beside the names.
consteval int LongestMethodName() {
  int longest = 0;
  for (const MethodEntry& row : Methods) longest = std::max(longest, static_cast<int>(row.MenuText.Length));
  return longest;
}

// The method's place in the table, 0 first, for arrays of figures kept a method each.
constexpr size_t IndexOf(MethodId method) { return static_cast<size_t>(method); }

inline const MethodEntry& MethodOf(MethodId method) { return Methods[IndexOf(method)]; }

// The method numbered 1..MethodCount in the table's order, as menus and
// charts number them.
inline MethodId MethodNumbered(int number) { return AllMethods[CheckRange(number, 1, MethodCount) - 1]; }
constexpr int NumberOf(MethodId method) { return static_cast<int>(IndexOf(method)) + 1; }

// The textbook text of a method.
inline const AlgorithmText& AlgorithmTextOf(MethodId method) { return *MethodOf(method).Algorithm; }

// The menu text of a method.
inline std::string_view MethodName(MethodId method) { return MethodOf(method).MenuText.View(); }

// The method's hot letter in the step menu, as a capital: the pair's
// question and the race's choice take a method by it too.
inline uint8_t HotLetterOf(MethodId method) {
  const MethodEntry& row = MethodOf(method);
  return UpperCaseChar(static_cast<uint8_t>(row.MenuText.At(row.HotPos)));
}

// The method whose hot letter the key is, in either case, or none.
inline std::optional<MethodId> MethodOfHotLetter(uint8_t key) {
  for (MethodId method : AllMethods)
    if (key != 0 && UpperCaseChar(key) == HotLetterOf(method)) return method;
  return std::nullopt;
}
