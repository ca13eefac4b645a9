#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/element_array.h"
#include "model/fill_rules.h"
#include "model/help_text.h"
#include "runtime/short_text.h"

extern const HelpText AscendingHelp;
extern const HelpText DescendingHelp;
extern const HelpText IdenticalHelp;
extern const HelpText RandomHelp;
extern const HelpText NearlySortedHelp;

// Everything the program says about one fill, in one row: the filling
// menu, the fill's page and the command-line table all read it here.
struct FillEntry {
  ShortText MenuText;  // also the fill's name in the table
  uint8_t HotPos;      // 1-based position of the hot letter in MenuText
  uint16_t HelpNumber;
  const HelpText* Help;
  ShortText Heading;       // of the fill's page, and of the comparison page while the array is its
  ShortText Filled;        // how the array was filled, as the main menu says it
  std::string_view Token;  // ASCII, for the command line and CSV
  FillRule Rule;
};

constexpr int FillCount = 5;

// The fills in the filling menu's order.
inline constexpr std::array<FillEntry, FillCount> Fills = {{
    {Cp437Text("Növekedően"), 1, 7, &AscendingHelp, Cp437Text("Föltöltés növekedve"), Cp437Text("növekedően"), "ascending", AscendingRule},
    {Cp437Text("Csökkenően"), 1, 8, &DescendingHelp, Cp437Text("Föltöltés csökkenve"), Cp437Text("csökkenően"), "descending",
     DescendingRule},
    {Cp437Text("Azonosakkal"), 1, 9, &IdenticalHelp, Cp437Text("Föltöltés azonosakkal"), Cp437Text("azonosakkal"), "equal", IdenticalRule},
    {Cp437Text("Véletlennel"), 3, 10, &RandomHelp, Cp437Text("Föltöltés véletlenekkel"), Cp437Text("véletlenekkel"), "random", RandomRule},
    {Cp437Text("Majdnem rendezve"), 1, 11, &NearlySortedHelp, Cp437Text("Föltöltés majdnem rendezve"),
     Cp437Text("majdnem rendezetten"), "nearly-sorted", NearlySortedRule},
}};

// The fill with the random generator set to seed first, so that its array
// depends only on the fill, n and the seed: the workbench under --seed and
// the command-line table both fill this way.
void FillFromSeed(const FillEntry& fill, ElementArray& a, int n, uint32_t seed);
