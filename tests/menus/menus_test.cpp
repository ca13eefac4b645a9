#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "model/element_array.h"
#include "support/classic_methods.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/key_codes.h"

namespace {

// Short names for the keys the tables press.
Key Char(char c) { return Key::Char(static_cast<uint8_t>(c)); }
Key Extended(uint8_t scan) { return Key::Extended(scan); }

// Main-menu keys that open each menu.
const char* const InMain = "";
const char* const InSort = "R";
const char* const InFill = "F";
const char* const InStep = "L";

std::string AfterKeys(const char* open, std::vector<Key> keys) {
  Scenario s;
  s.Type(open);
  for (Key key : keys) s.Press(key);
  s.Run();
  EXPECT_TRUE(s.ScriptRanOut);
  return Describe(s.Shown());
}

TEST(MenuBoxes, StandAtTheirCellsWithTitleAndHotLettersBright) {
  struct Case {
    const char* open;
    const char* fixture;
    Window box;
  };
  // The step menu has a row for every method and "Vége", the sorting menu
  // one for each of the five with a sort page.
  for (const Case& c : {Case{InMain, "main_menu", {10, 5, 30, 13}}, Case{InSort, "sort_menu", {10, 5, 33, 13}},
                        Case{InFill, "fill_menu", {10, 5, 29, 13}},
                        Case{InStep, "step_menu", {10, 5, 13 + LongestMethodName(), 8 + MethodCount}}}) {
    SCOPED_TRACE(c.fixture);
    Scenario s;
    s.Type(c.open);
    s.Run();
    EXPECT_TRUE(MatchesFixture(s.Shown(), c.fixture));
    EXPECT_EQ(s.Shown().Active, c.box);
  }
}

struct KeyCase {
  const char* name;
  const char* open;
  Key key;
  std::string shown;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyInMenu : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInMenu, LeadsToItsScreen) { EXPECT_EQ(AfterKeys(GetParam().open, {GetParam().key}), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(HotLetters, KeyInMenu,
                         ::testing::Values(KeyCase{"MainP", InMain, Char('P'), "size prompt"},
                                           KeyCase{"Mainp", InMain, Char('p'), "size prompt"},
                                           KeyCase{"Mainf", InMain, Char('f'), "menu Föltöltések"},
                                           KeyCase{"Mainr", InMain, Char('r'), "menu Rendezések"},
                                           KeyCase{"MainMChoosesNothing", InMain, Char('M'), "menu Főmenü"},
                                           KeyCase{"MainL", InMain, Char('L'), "menu Lépésenként"},
                                           KeyCase{"Mainl", InMain, Char('l'), "menu Lépésenként"},
                                           KeyCase{"SortE", InSort, Char('E'),
                                                   "page Egyszerű cserés, a tömb még nincs föltöltve (csupa 0) at 15"},
                                           KeyCase{"Sortm", InSort, Char('m'),
                                                   "page Minimumkiválasztásos, a tömb még nincs föltöltve (csupa 0) at 13"},
                                           KeyCase{"Sortb", InSort, Char('b'),
                                                   "page Buborék, a tömb még nincs föltöltve (csupa 0) at 19"},
                                           KeyCase{"SortJ", InSort, Char('J'),
                                                   "page Javított buborék, a tömb még nincs föltöltve (csupa 0) at 15"},
                                           KeyCase{"Sorti", InSort, Char('i'),
                                                   "page Beillesztéses, a tömb még nincs föltöltve (csupa 0) at 16"},
                                           KeyCase{"SortI", InSort, Char('I'),
                                                   "page Beillesztéses, a tömb még nincs föltöltve (csupa 0) at 16"},
                                           KeyCase{"Sortv", InSort, Char('v'), "menu Főmenü"},
                                           KeyCase{"FillN", InFill, Char('N'), "page Föltöltés növekedve at 32"},
                                           KeyCase{"Fillc", InFill, Char('c'), "page Föltöltés csökkenve at 32"},
                                           KeyCase{"Filla", InFill, Char('a'), "page Föltöltés azonosakkal at 31"},
                                           KeyCase{"Filll", InFill, Char('l'), "page Föltöltés véletlenekkel at 30"},
                                           KeyCase{"FillL", InFill, Char('L'), "page Föltöltés véletlenekkel at 30"},
                                           KeyCase{"FillM", InFill, Char('M'), "page Föltöltés majdnem rendezve at 29"},
                                           KeyCase{"FillVChoosesNotTheAccentedLetter", InFill, Char('e'),
                                                   "menu Föltöltések"},
                                           KeyCase{"FillEsc", InFill, Char(KeyCode::Esc), "menu Főmenü"},
                                           KeyCase{"StepE", InStep, Char('E'),
                                                   "page Egyszerű cserés (példa, a tömb még nincs föltöltve) at 16"},
                                           KeyCase{"Stepm", InStep, Char('m'),
                                                   "page Minimumkiválasztásos (példa, a tömb még nincs föltöltve) at 14"},
                                           KeyCase{"Stepb", InStep, Char('b'),
                                                   "page Buborék (példa, a tömb még nincs föltöltve) at 20"},
                                           KeyCase{"StepJ", InStep, Char('J'),
                                                   "page Javított buborék (példa, a tömb még nincs föltöltve) at 16"},
                                           KeyCase{"Stepi", InStep, Char('i'),
                                                   "page Beillesztéses (példa, a tömb még nincs föltöltve) at 17"},
                                           KeyCase{"StepEsc", InStep, Char(KeyCode::Esc), "menu Főmenü"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An extended key is a key of its own: its scan code is never taken for
// a hot letter (Right is 77, "M"; PgUp 73, "I"; Insert 82, "R"; F7 65, "A";
// F8 66, "B"), in any menu.
TEST(ExtendedKeys, ChooseNothingInAnyMenu) {
  struct Menu {
    const char* open;
    const char* shown;
  };
  const uint8_t keys[] = {ScanCode::Right, ScanCode::Left,  ScanCode::PageUp, ScanCode::PageDown,
                          ScanCode::Insert, ScanCode::Delete, 65, 66};
  for (const Menu& menu : {Menu{InMain, "menu Főmenü"}, Menu{InSort, "menu Rendezések"},
                           Menu{InFill, "menu Föltöltések"}, Menu{InStep, "menu Lépésenként"}})
    for (uint8_t scan : keys) {
      SCOPED_TRACE(std::string(menu.shown) + ", scan code " + std::to_string(scan));
      EXPECT_EQ(AfterKeys(menu.open, {Extended(scan)}), menu.shown);
    }
  EXPECT_EQ(AfterKeys(InMain, {Extended(ScanCode::F1)}), "help 1");
}

TEST(HelpNumbers, AreThoseOfTheHighlightedItem) {
  struct Case {
    const char* open;
    std::vector<int> numbers;  // item 1 first
  };
  // The step menu's items are every method's, the classic ones first, then "Vége".
  std::vector<int> step = {4, 5, 6, 7, 8};
  for (MethodId method : AllMethods)
    if (!ClassicIndex(method)) step.push_back(MethodOf(method).HelpNumber);
  step.push_back(99);
  for (const Case& c :
       {Case{InMain, {1, 3, 2, 12, 13, 99}}, Case{InSort, {4, 5, 6, 7, 8, 99}}, Case{InFill, {7, 8, 9, 10, 11, 99}},
        Case{InStep, step}}) {
    for (size_t item = 0; item < c.numbers.size(); ++item) {
      SCOPED_TRACE(std::string("menu opened with '") + c.open + "', item " + std::to_string(item + 1));
      Scenario s;
      s.Type(c.open).Down(static_cast<int>(item)).F1();
      s.Run();
      EXPECT_EQ(Describe(s.Shown()), "help " + std::to_string(c.numbers[item]));
    }
  }
}

TEST(HelpNumbers, BoxStandsOverTheMenuWithTheNumberInItsFifthColumn) {
  Scenario s;
  s.Down().F1();
  s.Run();
  EXPECT_TRUE(MatchesFixture(s.Shown(), "help_box"));
}

// Whatever key closes the box, the menu comes back as it was, its second
// item still highlighted, and Enter chooses that item.
TEST(HelpNumbers, ClosingTheBoxBringsTheMenuBackAsItWas) {
  for (Key closing : {Char(KeyCode::Enter), Char('x'), Extended(ScanCode::Down), Extended(ScanCode::Right)}) {
    SCOPED_TRACE(std::to_string(closing.Character) + " " + std::to_string(closing.Scan));
    Scenario s;
    s.Down().F1();
    s.Press(closing);
    s.Run();
    EXPECT_TRUE(s.ScriptRanOut);
    const Screen& screen = s.Shown();
    EXPECT_EQ(Describe(screen), "menu Főmenü");
    EXPECT_EQ(CellsText(screen, 14, 10, 47), "A tömb: 100 elem, még nincs föltöltve.");
    for (int row = 6; row <= 11; ++row) EXPECT_EQ(IsHighlighted(screen, 12, row), row == 7) << "row " << row;

    Scenario chosen;
    chosen.Down().F1();
    chosen.Press(closing);
    chosen.Enter();
    chosen.Run();
    EXPECT_EQ(Describe(chosen.Shown()), "menu Föltöltések");
  }
}

// A key that ends a page or the help box is used up whole: the menu behind
// it gets nothing of it, and only a later key acts.
TEST(KeysThatClosePages, AreUsedUpWhole) {
  struct Case {
    const char* open;
    std::vector<Key> keys;
    std::string shown;
  };
  for (const Case& c : {Case{InMain, {Extended(ScanCode::F1), Extended(ScanCode::Down)}, "menu Főmenü"},
                        Case{InFill, {Char('N'), Extended(ScanCode::Right)}, "menu Föltöltések"},
                        Case{InSort, {Char('B'), Extended(ScanCode::Right)}, "menu Rendezések"},
                        Case{InSort, {Char('B'), Extended(ScanCode::PageUp)}, "menu Rendezések"},
                        Case{InMain, {Char('E'), Extended(ScanCode::Down)}, "menu Főmenü"},
                        Case{InMain, {Char('E'), Extended(ScanCode::Down), Char('F')}, "menu Föltöltések"},
                        Case{InFill, {Char('N'), Char(KeyCode::Enter)}, "menu Föltöltések"},
                        Case{InFill, {Char('N'), Char(KeyCode::Esc)}, "menu Föltöltések"}}) {
    SCOPED_TRACE(std::string("opened with '") + c.open + "', " + std::to_string(c.keys.size()) + " keys");
    EXPECT_EQ(AfterKeys(c.open, c.keys), c.shown);
  }
}

TEST(Navigation, DownAndUpWrapAndEnterChoosesTheHighlightedItem) {
  struct Case {
    int downs, ups;
    std::string shown;
  };
  for (const Case& c : {Case{1, 0, "menu Föltöltések"}, Case{2, 0, "menu Rendezések"}, Case{4, 0, "menu Lépésenként"},
                        Case{6, 0, "size prompt"}, Case{7, 0, "menu Föltöltések"}, Case{0, 4, "menu Rendezések"},
                        Case{2, 1, "menu Föltöltések"}, Case{0, 6, "size prompt"}}) {
    SCOPED_TRACE("downs " + std::to_string(c.downs) + ", ups " + std::to_string(c.ups));
    Scenario s;
    s.Down(c.downs).Up(c.ups).Enter();
    s.Run();
    EXPECT_EQ(Describe(s.Shown()), c.shown);
  }
}

TEST(Navigation, HomeAndEndGoToTheFirstAndTheLastItem) {
  struct Case {
    std::vector<Key> keys;
    int highlighted_row;
    std::string chosen;
  };
  for (const Case& c : {Case{{Extended(ScanCode::End)}, 11, "blank"},
                        Case{{Extended(ScanCode::Down), Extended(ScanCode::Down), Extended(ScanCode::Home)}, 6,
                             "size prompt"},
                        Case{{Extended(ScanCode::End), Extended(ScanCode::Up)}, 10, "menu Lépésenként"}}) {
    SCOPED_TRACE(c.chosen);
    Scenario s;
    for (Key key : c.keys) s.Press(key);
    s.Run();
    for (int row = 6; row <= 11; ++row) EXPECT_EQ(IsHighlighted(s.Shown(), 12, row), row == c.highlighted_row) << row;

    Scenario chosen;
    for (Key key : c.keys) chosen.Press(key);
    chosen.Enter();
    chosen.Run();
    EXPECT_EQ(Describe(chosen.Shown()), c.chosen);
  }
}

// Down and Up alike leave the item they leave in its plain look, also where they wrap.
TEST(Navigation, TheHighlightMovesWithoutRedrawingTheBox) {
  struct Case {
    int downs, ups;
    int highlighted_row;
  };
  for (const Case& c : {Case{2, 0, 8}, Case{6, 0, 6}, Case{0, 1, 11}, Case{2, 1, 7}}) {
    SCOPED_TRACE("downs " + std::to_string(c.downs) + ", ups " + std::to_string(c.ups));
    Scenario s;
    s.Down(c.downs).Up(c.ups);
    s.Run();
    const Screen& screen = s.Shown();
    for (int row = 6; row <= 11; ++row) {
      SCOPED_TRACE(row);
      // The second letter is bright and reversed only when highlighted; a hot letter is always bright.
      EXPECT_EQ(IsBright(screen, 12, row), row == c.highlighted_row);
      EXPECT_EQ(IsReversed(screen, 12, row), row == c.highlighted_row);
      EXPECT_TRUE(IsBright(screen, 11, row));
      EXPECT_EQ(IsReversed(screen, 11, row), row == c.highlighted_row);
    }
  }
}

TEST(SubmenuEnd, EscShowsVegeThenTheMainMenuAloneOnTheScreen) {
  Scenario s;
  s.Type("R").Down(2).Esc();
  s.Run();
  ASSERT_EQ(s.Device.LongPauses.size(), 1u);
  EXPECT_TRUE(MatchesFixture(s.Device.LongPauses[0].Shown, "closing_page"));
  EXPECT_TRUE(MatchesFixture(s.Shown(), "main_menu"));
  EXPECT_FALSE(s.Stop.has_value());
}

TEST(FrameAttribute, CarriesOverFromTheLastOutput) {
  struct Case {
    const char* keys;
    bool bright_frame;
  };
  // A fill page ends its listing bright; the size entry and a submenu leave
  // the dim text a menu leaves.
  for (const Case& c : {Case{"FN\r", true}, Case{"RB\r", true}, Case{"P500\r", false}, Case{"Fv", false}}) {
    SCOPED_TRACE(c.keys);
    Scenario s;
    s.Type(c.keys);
    s.Run();
    const Screen& screen = s.Shown();
    EXPECT_EQ(IsBright(screen, 10, 5), c.bright_frame);
    EXPECT_EQ(IsBright(screen, 10, 8), c.bright_frame);
    EXPECT_FALSE(IsBright(screen, 12, 7));  // an item that is not highlighted
    EXPECT_FALSE(IsReversed(screen, 12, 7));
    EXPECT_TRUE(IsHighlighted(screen, 12, 6));
    // The highlight leaves the attribute as it found it: what the chosen
    // item drew, and the frame drawn in its wake, are not reversed.
    EXPECT_FALSE(IsReversed(screen, 10, 5));
  }
}

// The words of a row from the given column, blanks after them left out.
std::string Note(const Screen& screen, int row) {
  std::string text = CellsText(screen, row, 10, 80);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The main menu says how large the array is and how it was last filled,
// as soon as either changes.
TEST(MenuNotes, TheMainMenuSaysWhereTheArrayStands) {
  struct Case {
    std::string keys;
    std::string note;
  };
  for (const Case& c : {Case{"", "A tömb: 100 elem, még nincs föltöltve."},
                        Case{"P500\r", "A tömb: 500 elem, még nincs föltöltve."},
                        Case{"Flx\x1b", "A tömb: 100 elem, véletlenekkel föltöltve."},
                        Case{"Flx\x1bP1000\r", "A tömb: 1000 elem, az első 100 véletlenekkel föltöltve."},
                        Case{"P1000\rFNx\x1bP200\r", "A tömb: 200 elem, növekedően föltöltve."},
                        Case{"FMx\x1b", "A tömb: 100 elem, majdnem rendezetten föltöltve."}}) {
    SCOPED_TRACE(c.keys);
    Scenario s;
    s.Type(c.keys);
    s.Run();
    EXPECT_TRUE(s.ScriptRanOut);
    EXPECT_EQ(Describe(s.Shown()), "menu Főmenü");
    EXPECT_EQ(Note(s.Shown(), 14), c.note);
  }
}

// Under the line about the array, a line of its own says where the step
// view's elements came from, once they are the teacher's: typed in this
// run, given on the command line or kept from the last run, or that the
// kept ones could not be read.
TEST(MenuNotes, TheMainMenuSaysWhereTheLessonsElementsCameFrom) {
  struct Case {
    LessonOrigin origin;
    std::string keys;
    std::vector<std::string> lines;  // from row 14
  };
  const LessonArray given{{12, -5, 999}, 3};
  const std::string array = "A tömb: 100 elem, még nincs föltöltve.";
  for (const Case& c :
       {Case{LessonOrigin::None, "", {array, ""}},
        Case{LessonOrigin::None, "LBA5 3 8 1 9 2\r\x1b\x1b", {array, "Lépésenként: a megadott elemek, 5 3 8 1 9 2.", ""}},
        Case{LessonOrigin::CommandLine, "", {array, "Lépésenként: a parancssorban megadott elemek, 12 -5 999.", ""}},
        Case{LessonOrigin::Kept, "", {array, "Lépésenként: a múltkor megadott elemek, 12 -5 999.", ""}},
        Case{LessonOrigin::Kept, "LBA1 2\r\x1b\x1b", {array, "Lépésenként: a megadott elemek, 1 2.", ""}},
        Case{LessonOrigin::KeptUnreadable, "", {array, "Lépésenként: a múltkor megadott elemek nem olvashatók, kimaradtak.", ""}},
        Case{LessonOrigin::Kept, "FMx\x1b", {"A tömb: 100 elem, majdnem rendezetten föltöltve.",
                                             "Lépésenként: a múltkor megadott elemek, 12 -5 999.", ""}}}) {
    SCOPED_TRACE(c.keys + " from " + std::to_string(static_cast<int>(c.origin)));
    Scenario s;
    if (c.origin != LessonOrigin::None && c.origin != LessonOrigin::KeptUnreadable) s.Bench.Lesson = given;
    s.Bench.LessonFrom = c.origin;
    s.Type(c.keys);
    s.Run();
    EXPECT_TRUE(s.ScriptRanOut);
    EXPECT_EQ(Describe(s.Shown()), "menu Főmenü");
    for (size_t line = 0; line < c.lines.size(); ++line) EXPECT_EQ(Note(s.Shown(), 14 + static_cast<int>(line)), c.lines[line]);
  }

  // 25 elements of four characters wrap within the screen's width.
  Scenario widest;
  widest.Bench.Lesson.Size = MaxStepElements;
  widest.Bench.Lesson.Values.fill(-999);
  widest.Bench.LessonFrom = LessonOrigin::Kept;
  widest.Run();
  std::string lines;
  for (int row = 15; row <= 18; ++row) lines += Note(widest.Shown(), row) + "|";
  EXPECT_EQ(lines, "Lépésenként: a múltkor megadott elemek, -999 -999 -999 -999 -999 -999|"
                   "-999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999 -999|"
                   "-999 -999 -999 -999 -999.|"
                   "|");
}

// The step menu's note, line by line from the first, under its box, which
// grows with the methods.
std::string StepMenuNote(const Screen& screen, int line = 0) { return Note(screen, screen.Active.Bottom + 1 + line); }

// Elements typed in one method's view stay for the others, and the step
// menu names them.
TEST(MenuNotes, TheLessonsElementsStayForEveryMethod) {
  Scenario s;
  s.Type("LBA5 3 8 1 9 2\r\x1b");
  s.Run();
  EXPECT_EQ(Describe(s.Shown()), "menu Lépésenként");
  EXPECT_EQ(StepMenuNote(s.Shown()) + " " + StepMenuNote(s.Shown(), 1),
            "Elemek: 5 3 8 1 9 2. A nézetben V: verseny (választható módszerekkel), P és egy módszer betűje: a kettő együtt.");

  Scenario other;
  other.Type("LBA5 3 8 1 9 2\r\x1bJ");
  other.Run();
  EXPECT_EQ(CellsText(other.Shown(), 2, 60, 64), "N = 6");
  std::string values = CellsText(other.Shown(), 20, 2, 78);
  values.erase(std::remove(values.begin(), values.end(), ' '), values.end());
  EXPECT_EQ(values, "538192");

  // Before any fill the view's elements are the example, and the note says
  // so; after one, they are the array's first 25.
  Scenario example;
  example.Type("L");
  example.Run();
  EXPECT_TRUE(StepMenuNote(example.Shown()).starts_with("Elemek (példa, amíg a tömb nincs föltöltve): 5 3 8 1 9 2. "))
      << StepMenuNote(example.Shown());
  Scenario filled;
  filled.Type("FAx\x1bL");
  filled.Run();
  EXPECT_TRUE(StepMenuNote(filled.Shown()).starts_with("Elemek (a tömb első 25 eleme): ")) << StepMenuNote(filled.Shown());

  // Shuffled elements are the lesson's too.
  Scenario shuffled;
  shuffled.Type("LBA5 3 8 1 9 2\rK\x1b");
  shuffled.Run();
  const std::string row = StepMenuNote(shuffled.Shown());
  const std::string note = row.substr(0, row.find(". A"));
  EXPECT_TRUE(note.starts_with("Elemek: ")) << note;
  EXPECT_NE(note, "Elemek: 5 3 8 1 9 2");
  EXPECT_EQ(note.size(), std::string("Elemek: 5 3 8 1 9 2").size()) << "six values 1..6";
}

}  // namespace
