/*
 * Checks the menu tables' help texts against the code behind them. Count claims are read out of
 * each method's text with regular expressions and compared with what CountedSort counts on arrays
 * built for N = 100 and 1000. HelpOf flattens a text into one line and CountFor turns a written
 * formula into a number. The tests also check that the texts differ from item to item, and that
 * each appears under its help number in the F1 box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "support/method_print.h"
#include "menus/menu_tables.h"
#include "model/element_array.h"
#include "model/sort_methods.h"
#include "runtime/cp437.h"
#include "runtime/utf8.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "support/text_match.h"

namespace {

// The item's help text as one line of UTF-8, line breaks read as blanks.
std::string HelpOf(const HelpText& help) {
  std::string text;
  // Every line is followed by a blank, so a pattern can run across a line break, and the result
  // ends in a space.
  for (int line = 0; line < help.LineCount; ++line) text += Utf8(help.Lines[line].View()) + " ";
  return text;
}

std::string HelpOf(const MenuItem& item) { return HelpOf(*item.Help); }

// A count as the help texts write it, for N elements.
long CountFor(const std::string& formula, long n) {
  // Only these formulas are understood. For N·log2(N) the product is truncated: N = 100 gives 664
  // (from 664.38) and N = 1000 gives 9965.
  if (formula == "0") return 0;
  if (formula == "N-1") return n - 1;
  if (formula == "N(N-1)/2") return n * (n - 1) / 2;
  if (formula == "2(N-1)") return 2 * (n - 1);
  if (formula == "N(N-1)/2+2(N-1)") return n * (n - 1) / 2 + 2 * (n - 1);
  if (formula == "N·log2(N)") return static_cast<long>(n * std::log2(n));
  // The failure is non-fatal, and -1 matches no count, so the comparison that follows fails as
  // well.
  ADD_FAILURE() << "a count the test cannot read: " << formula;
  return -1;
}

// The facts are read from the texts as F1 shows them and checked against
// what the methods count, so a text and a method cannot drift apart.
TEST(MenuHelp, GiveTheCountsEachMethodMakesOnAscendingAndDescendingDistinctValues) {
  for (MethodId method : AllMethods) {
    // Methods that move elements are checked on Moves under the word "mozgatás"; the rest are
    // checked on Exchanges under "csere".
    const bool moves = MethodOf(method).Rearranges == Rearranging::Moves;
    const std::string help = HelpOf(*MethodOf(method).Help);
    SCOPED_TRACE(help);
    EXPECT_NE(help.find("N különböző elem"), std::string::npos);
    int claims = 0;
    for (const auto& [order, descending] : {std::pair{"növekvő", false}, std::pair{"csökkenő", true}}) {
      // found[1] is the comparison formula and found[2] the move or exchange formula; a method may
      // state either order, both orders, or neither.
      const auto found = MatchWithin(help, std::string(order) + " sorrendben: (\\S+) összehasonlítás, (\\S+) " +
                                               (moves ? "mozgatás" : "csere"));
      if (!found) continue;
      ++claims;
      const std::vector<std::string>& claim = *found;
      for (int n : {100, 1000}) {
        ElementArray a;
        // Elements 1 to N get ascending values 1 to N, or descending values N-1 down to 0; in both
        // cases all values differ. For example, a claim of N(N-1)/2 comparisons with N = 100 must
        // equal 4950.
        for (int i = 1; i <= n; ++i) a[i] = static_cast<int16_t>(descending ? n - i : i);
        const SortCounts counts = CountedSort(method, a, n);
        EXPECT_EQ(counts.Comparisons, CountFor(claim[1], n)) << order << ", N = " << n;
        EXPECT_EQ(moves ? counts.Moves : counts.Exchanges, CountFor(claim[2], n)) << order << ", N = " << n;
      }
    }
    // A bound in any order: ascending, descending and shuffled.
    if (const auto bound = MatchWithin(help, "legfeljebb (\\S+) összehasonlítás")) {
      ++claims;
      for (int n : {100, 1000}) {
        // Seeding with N makes the shuffled order the same on every run.
        std::mt19937 random(static_cast<uint32_t>(n));
        std::vector<int16_t> values(static_cast<size_t>(n));
        std::iota(values.begin(), values.end(), int16_t{1});
        for (int order = 0; order < 3; ++order) {
          // Order 1 reverses the ascending values; order 2 then shuffles those reversed values.
          if (order == 1) std::reverse(values.begin(), values.end());
          if (order == 2) std::shuffle(values.begin(), values.end(), random);
          ElementArray a;
          std::copy(values.begin(), values.end(), a.All().begin());
          EXPECT_LE(CountedSort(method, a, n).Comparisons, CountFor((*bound)[1], n)) << order << ", N = " << n;
        }
      }
    }
    // Every method's text must state at least one exact count or one bound.
    EXPECT_GT(claims, 0) << "a help text that says nothing of its counts";
  }
}

// Help numbers are shared (7 and 8 in both submenus, 99 on every "Vége");
// the texts belong to the items. Only the two submenus' "Vége" say the same.
TEST(MenuHelp, EveryItemCarriesItsOwnText) {
  std::set<std::string> texts;
  for (const MenuRecord* menu : {&MainMenu, &SortMenu, &FillMenu}) {
    for (int item = 1; item <= menu->ItemCount; ++item) {
      SCOPED_TRACE(Utf8(menu->Title.View()) + ", item " + std::to_string(item));
      ASSERT_NE(menu->Items[item - 1].Help, nullptr);
      ASSERT_GT(menu->Items[item - 1].Help->LineCount, 0);
      // The last item of SortMenu and of FillMenu lead back to the main menu and share one text,
      // so only SortMenu's copy goes into the set; a second insertion of the same text would
      // return false.
      const bool back_to_main = menu != &MainMenu && item == menu->ItemCount;
      if (!back_to_main || menu == &SortMenu) {
        EXPECT_TRUE(texts.insert(HelpOf(menu->Items[item - 1])).second);
      }
    }
  }
  // Slot 5, the sixth item, must carry the same text in both submenus.
  EXPECT_EQ(HelpOf(SortMenu.Items[5]), HelpOf(FillMenu.Items[5]));
}

TEST(MenuHelp, StandUnderTheNumberInTheHelpBox) {
  // Each menu is reached from the main menu with the key given: none, R, F or L.
  for (const auto& [open, menu] : {std::pair{"", &MainMenu}, std::pair{"R", &SortMenu}, std::pair{"F", &FillMenu},
                                   std::pair{"L", &StepMenu}}) {
    for (int item = 1; item <= menu->ItemCount; ++item) {
      SCOPED_TRACE(std::string("menu opened with '") + open + "', item " + std::to_string(item));
      Scenario s;
      // Down(item - 1) moves the highlight onto the item, and F1 opens its help.
      s.Type(open).Down(item - 1).F1();
      s.Run();
      const Screen& screen = s.Shown();
      const HelpText& help = *menu->Items[item - 1].Help;
      EXPECT_EQ(Describe(screen), "help " + std::to_string(menu->Items[item - 1].HelpNumber));
      // Row 15, columns 31 to 78 (48 cells), is blank above the text.
      EXPECT_EQ(CellsText(screen, 15, 31, 78), std::string(48, ' '));
      for (int line = 0; line < HelpLineCount; ++line) {
        const std::string text = line < help.LineCount ? Utf8(help.Lines[line].View()) : "";
        // Each text line sits on row 16 + line after three blanks, padded to 45 characters counted
        // by Utf8Length rather than bytes, so 48 cells in all; rows past LineCount up to
        // HelpLineCount are all blank.
        EXPECT_EQ(CellsText(screen, 16 + line, 31, 78), "   " + text + std::string(45 - Utf8Length(text), ' '))
            << "row " << 16 + line;
      }
    }
  }
}

}  // namespace
