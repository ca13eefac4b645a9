// Every screen of the program, once in an ASCII locale and once in UTF-8.
// The program never shows a "?", so one on the terminal is a sign it could
// not show; nor does Hungarian have ô or û, so one of those is an ő or ű
// shown as the code page's letter. The signs must read as themselves.
#include <algorithm>
#include <initializer_list>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comparison_rows.h"
#include "sortbench_session.h"

namespace {

using Key = PtyTerminal::Key;

struct WalkLocale {
  const char* Name;
  const char* Lang;
  bool Ascii;
  friend void PrintTo(const WalkLocale& l, std::ostream* os) { *os << l.Name; }
};

// How a terminal without UTF-8 must show what the program means: the
// letters without their accents, the signs spelt out in full.
constexpr std::pair<std::string_view, std::string_view> AsciiSpelling[] = {
    {"á", "a"}, {"é", "e"}, {"í", "i"},  {"ó", "o"},  {"ö", "o"},  {"ő", "o"},   {"ú", "u"},
    {"ü", "u"}, {"ű", "u"}, {"Ö", "O"},  {"µ", "u"},  {"≤", "<="}, {"≥", ">="}, {"±", "+/-"},
};

size_t Cells(std::string_view utf8) {
  size_t cells = 0;
  for (char byte : utf8) cells += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return cells;
}

class ScreenWalk : public SortbenchSession, public ::testing::WithParamInterface<WalkLocale> {
 protected:
  void StartIn() { Start({{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", GetParam().Lang}}); }

  // The text as this locale's terminal must show it.
  std::string Seen(std::string_view utf8) const {
    if (!GetParam().Ascii) return std::string(utf8);
    std::string seen;
    for (size_t i = 0; i < utf8.size();) {
      const auto* spelling = std::find_if(std::begin(AsciiSpelling), std::end(AsciiSpelling),
                                          [&](const auto& s) { return utf8.substr(i).starts_with(s.first); });
      if (spelling != std::end(AsciiSpelling)) {
        seen += spelling->second;
        i += spelling->first.size();
      } else {
        seen += utf8[i++];
      }
    }
    return seen;
  }

  bool Shows(int row, int column, std::string_view utf8) const {
    const std::string seen = Seen(utf8);
    return terminal.Text(row, column, static_cast<int>(Cells(seen))) == seen;
  }

  bool RowHas(int row, std::string_view utf8) const { return terminal.Row(row).find(Seen(utf8)) != std::string::npos; }

  // Waits for a screen, then looks at every cell of it.
  void Visit(const std::function<bool()>& shown, const std::string& what,
             std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    ASSERT_TRUE(terminal.WaitUntil(shown, deadline)) << what << "; the screen:\n" << terminal.ScreenDump();
    std::string faults;
    for (int row = 1; row <= terminal.Rows(); ++row)
      for (int column = 1; column <= terminal.Columns(); ++column) {
        const char32_t c = terminal.Char(column, row);
        if (c == U'?' || c == U'ô' || c == U'û' || (GetParam().Ascii && c >= 0x80))
          faults += " " + std::to_string(column) + "," + std::to_string(row);
      }
    EXPECT_EQ(faults, "") << what << ": cells (column,row) that show what the program does not mean:\n"
                          << terminal.ScreenDump();
  }

  bool MainMenu() { return Shows(5, 17, "Főmenü") && Shows(11, 11, "Vége") && terminal.Cursor() == std::pair{10, 5}; }

  // The help boxes of the items from the highlighted one down, known by
  // their numbers; a blank, which no menu takes, closes each.
  void VisitHelpBoxes(std::initializer_list<int> numbers) {
    bool first = true;
    for (const int number : numbers) {
      if (!std::exchange(first, false)) terminal.Press(Key::Down);
      terminal.Press(Key::F1);
      const std::string shown = (std::to_string(number) + "  ").substr(0, 3);
      Visit([&] { return terminal.Text(14, 34, 3) == shown && SpinnerTurning(); }, "help box " + shown);
      terminal.Send(" ");
    }
  }
};

TEST_P(ScreenWalk, ShowsNoSignItCannotAndEveryLetterAsItself) {
  StartIn();
  Visit([&] { return MainMenu(); }, "the main menu");
  VisitHelpBoxes({1, 3, 2, 12, 13, 99});

  terminal.Send("p");
  Visit([&] { return Shows(12, 20, "Tömbméret (100..1000):") && terminal.Cursor() == std::pair{42, 12}; },
        "the size prompt");
  terminal.Send("100\r");
  Expect([&] { return MainMenu(); }, "the main menu after the size");

  terminal.Send("F");
  Visit([&] { return Shows(5, 14, "Föltöltések") && terminal.Cursor() == std::pair{10, 5}; }, "the fill menu");
  VisitHelpBoxes({7, 8, 9, 10, 11, 99});
  // Ascending, so that every step below compares a pair in order: "≤".
  terminal.Send("N");
  Visit([&] { return Shows(1, 32, "Föltöltés növekedve") && terminal.Text(16, 13, 6) == "  100:" && SpinnerTurning(); },
        "the ascending fill");
  terminal.Send("\r");
  Expect([&] { return Shows(5, 14, "Föltöltések"); }, "the fill menu after the fill");
  terminal.Send("\x1b");
  Expect([&] { return MainMenu(); }, "the main menu after the fills");

  // The precise times take a few hundred sorts, slow under the sanitizers.
  const auto timed = std::chrono::seconds(60);
  terminal.Send("R");
  Visit([&] { return Shows(5, 16, "Rendezések") && terminal.Cursor() == std::pair{10, 5}; }, "the sort menu");
  // The last item's box is the fill menu's.
  VisitHelpBoxes({4, 5, 6, 7, 8});
  terminal.Send("B");
  Visit([&] { return Shows(1, 38, "Buborék") && Shows(19, 2, "Pontos idő: ") && SpinnerTurning(); }, "the sort page",
        timed);
  EXPECT_TRUE(RowHas(19, " µs (±")) << terminal.Row(19);
  terminal.Send("\x1b");
  Expect([&] { return Shows(5, 16, "Rendezések"); }, "the sort menu after the sort");
  terminal.Send("\x1b");
  Expect([&] { return MainMenu(); }, "the main menu after the sorts");

  terminal.Send("E");
  const std::string verdict = Seen("Legkevesebb összehasonlítás és mozgatás együtt: ");
  Visit([&] { return RowHolding(terminal, verdict) != 0 && SpinnerTurning(); }, "the comparison page", timed);
  const std::vector<ComparedMethod> compared = ComparedMethods(terminal);
  ASSERT_FALSE(compared.empty()) << terminal.ScreenDump();
  const int result = ColumnOf(terminal, 3, "Eredm");
  ASSERT_NE(result, 0) << terminal.ScreenDump();
  for (const ComparedMethod& method : compared) {
    EXPECT_TRUE(RowHas(method.Row, " ±")) << terminal.Row(method.Row);
    // The blanks before the result take up a longer stand-in: each result
    // stands under its heading.
    EXPECT_EQ(terminal.Text(method.Row, result, 7), "rendben") << terminal.Row(method.Row);
  }
  terminal.Send("\x1b");
  Expect([&] { return MainMenu(); }, "the main menu after the comparison");

  terminal.Send("L");
  Visit([&] { return MenuShown(Seen("Lépésenként")); }, "the step menu");
  // The comparison page compared every method the step menu offers.
  int items = 0;
  while (!Shows(6 + items, 11, "Vége") && 6 + items < terminal.Rows()) ++items;
  EXPECT_EQ(static_cast<size_t>(items), compared.size()) << terminal.ScreenDump();
  terminal.Send("J");
  Visit([&] { return RowHas(23, "+/-: 200 ms"); }, "improved bubble's step view");
  EXPECT_TRUE(Shows(3, 3, "Ciklus amíg i≥2 ")) << terminal.Row(3);
  for (const std::string counted : {"1", "2", "3"}) {
    terminal.Send(" ");
    Visit([&] { return RowHas(21, "Összehasonlítások száma: " + counted + ","); }, "a step of improved bubble");
    EXPECT_TRUE(RowHas(22, " ≤ A[")) << terminal.Row(22);
    if (counted == "1") {
      // The first step ran line 2: lit to the end of its text, however long the sign's stand-in.
      const int last = 2 + static_cast<int>(Cells(Seen("Ciklus amíg i≥2")));
      EXPECT_EQ(terminal.Style(last, 3), terminal.Style(3, 3));
      EXPECT_NE(terminal.Style(last + 1, 3), terminal.Style(3, 3));
    }
  }
  terminal.Press(Key::F1);
  Visit([&] { return Shows(5, 11, "Billentyűk a lépésenkénti nézetben:"); }, "the step view's keys");
  terminal.Send("x");
  Expect([&] { return Shows(6, 3, "    Ha A[j]>A[j+1] akkor"); }, "the step view after its keys");
  terminal.Send("\x1b");
  Expect([&] { return MenuShown(Seen("Lépésenként")); }, "the step menu again");
  terminal.Send("i");
  Visit([&] { return RowHas(23, "+/-: 200 ms"); }, "insertion's step view");
  EXPECT_TRUE(Shows(4, 3, "  Ciklus amíg j≥1 és A[j]>A[j+1] ")) << terminal.Row(4);
  for (const std::string counted : {"1", "2", "3"}) {
    terminal.Send(" ");
    Visit([&] { return RowHas(21, "Összehasonlítások száma: " + counted + ","); }, "a step of insertion");
    EXPECT_TRUE(RowHas(22, " ≤ A[")) << terminal.Row(22);
  }
  terminal.Send("\x1b");
  Expect([&] { return MenuShown(Seen("Lépésenként")); }, "the step menu after insertion");
  terminal.Send("l");
  Visit([&] { return RowHas(23, "+/-: 200 ms"); }, "the improved insertion's step view");
  EXPECT_TRUE(Shows(4, 3, "  Ciklus amíg j>0 és A[j]>y ")) << terminal.ScreenDump();
  for (const std::string counted : {"1", "2", "3"}) {
    terminal.Send(" ");
    Visit([&] { return RowHas(21, "Összehasonlítások száma: " + counted + ", mozgatások száma: "); },
          "a step of the improved insertion");
  }
  terminal.Send("\x1b");
  Expect([&] { return MenuShown(Seen("Lépésenként")); }, "the step menu after the steps");
  terminal.Send("\x1b");
  Expect([&] { return MainMenu(); }, "the main menu after the steps");

  terminal.Send("\x1b");
  Visit([&] { return Shows(12, 38, "Vége"); }, "the closing page");
  EXPECT_EQ(ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ScreenWalk,
                         ::testing::Values(WalkLocale{"Ascii", "C", true}, WalkLocale{"Utf8", "C.UTF-8", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
