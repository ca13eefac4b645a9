// What a user sees in a real terminal: the bytes the program writes,
// read back through a terminal emulator.
#include <thread>

#include "comparison_rows.h"
#include "sortbench_session.h"
#include "support/text_match.h"

namespace {

using Screens = SortbenchSession;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

TEST_F(Screens, StartUpShowsTheMainMenuBoxAtItsCells) {
  Start();
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(5, 10, 20), "▒▒▒▒▒▒▒Főmenü▒▒▒▒▒▒▒");
  EXPECT_EQ(terminal.Text(6, 10, 21), "▒Paramétermegadás  ▒ ");
  EXPECT_EQ(terminal.Text(7, 10, 21), "▒Feltöltés         ▒ ");
  EXPECT_EQ(terminal.Text(8, 10, 21), "▒Rendezési módszer ▒ ");
  EXPECT_EQ(terminal.Text(9, 10, 21), "▒Egybevetés        ▒ ");
  EXPECT_EQ(terminal.Text(10, 10, 21), "▒Lépésenként       ▒ ");
  EXPECT_EQ(terminal.Text(11, 10, 21), "▒Vége              ▒ ");
  EXPECT_EQ(terminal.Text(12, 10, 21), Repeat("▒", 20) + " ");
  EXPECT_EQ(terminal.Text(13, 10, 21), std::string(21, ' '));
  for (int column = 17; column < 23; ++column) EXPECT_TRUE(terminal.Bold(column, 5)) << "title column " << column;
  for (int column = 11; column < 27; ++column) EXPECT_TRUE(terminal.Bold(column, 6)) << "highlighted item " << column;
  for (int row = 7; row <= 11; ++row) {
    EXPECT_TRUE(terminal.Bold(11, row)) << "hot letter on row " << row;
    EXPECT_FALSE(terminal.Bold(12, row)) << "rest of the item on row " << row;
  }
  EXPECT_FALSE(terminal.Bold(10, 5)) << "the frame takes the start-up attribute";
  EXPECT_EQ(terminal.Cursor(), (std::pair{10, 5})) << "the cursor waits on the box's corner";
}

TEST_F(Screens, FillAndSortPagesOf100Entries) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("F");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu");
  terminal.Send("n");
  Expect([&] { return terminal.Text(1, 32, 19) == "Föltöltés növekedve" && SpinnerTurning(); }, "the fill page");

  EXPECT_EQ(terminal.Text(1, 1, 31), Repeat("▒", 31));
  EXPECT_EQ(terminal.Text(1, 51, 29), Repeat("▒", 29));
  EXPECT_EQ(terminal.Text(24, 1, 39), Repeat("▒", 39));
  for (int row = 2; row <= 23; ++row) {
    EXPECT_EQ(terminal.Text(row, 1, 1), "▒") << row;
    EXPECT_EQ(terminal.Text(row, 79, 2), "▒ ") << row;
  }
  // Entries 1..100, seven to a row, each "ppppp:vvvvv", values never decreasing.
  int previous = -1;
  for (int i = 1; i <= 100; ++i) {
    const int row = (i - 1) / 7 + 2;
    const int column = 11 * ((i - 1) % 7) + 2;
    const std::string entry = terminal.Text(row, column, 11);
    char expected_position[8];
    std::snprintf(expected_position, sizeof expected_position, "%5d:", i);
    ASSERT_EQ(entry.substr(0, 6), expected_position) << terminal.ScreenDump();
    const int value = std::stoi(entry.substr(6));
    EXPECT_GE(value, previous) << "entry " << i;
    previous = value;
    EXPECT_FALSE(terminal.Bold(column, row)) << "positions are in the normal attribute";
    EXPECT_TRUE(terminal.Bold(column + 10, row)) << "values are bright";
  }
  EXPECT_EQ(terminal.Text(16, 24, 55), std::string(55, ' ')) << "nothing after entry 100";

  // The spinner turns in place until a key.
  const char32_t first = terminal.Char(40, 24);
  Expect([&] { return terminal.Char(40, 24) != first && SpinnerTurning(); }, "the spinner turning");

  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("r");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu");
  terminal.Send("B");
  Expect([&] { return terminal.Text(1, 38, 7) == "Buborék" && SpinnerTurning(); }, "the sort page");
  previous = -1;
  for (int i = 1; i <= 100; ++i) {
    const int value = std::stoi(terminal.Text((i - 1) / 7 + 2, 11 * ((i - 1) % 7) + 8, 5));
    EXPECT_GE(value, previous) << "entry " << i;
    previous = value;
  }
  const std::string report = terminal.Text(17, 2, 40);
  EXPECT_TRUE(report.starts_with("Eltelt idő:")) << report;
  EXPECT_NE(report.find(" századmásodperc."), std::string::npos) << report;
  // An ascending fill is sorted already: bubble compares every pair and exchanges nothing.
  EXPECT_EQ(terminal.Text(18, 2, 47), "Összehasonlítások száma: 4950, cserék száma: 0.");
  EXPECT_TRUE(MatchWhole(terminal.Text(19, 2, 40), "Pontos idő: [0-9]+,[0-9] µs \\(±[0-9]+,[0-9]%\\)\\. *").has_value())
      << terminal.Text(19, 2, 40);
}

// A thousand entries scroll the listing; the report and the two lines under
// it are the last three rows, and the comparison page shows every method on
// the same array.
TEST_F(Screens, SortAndComparisonPagesOfAThousandEntries) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("p");
  Expect([&] { return terminal.Cursor() == std::pair{42, 12}; }, "the size prompt");
  terminal.Send("1000\r");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("Fc");
  Expect([&] { return terminal.Text(23, 57, 5) == " 1000" && SpinnerTurning(); }, "the descending fill");
  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("RM");
  // The precise time takes a few hundred sorts, slow under the sanitizers.
  const auto slow_page = std::chrono::seconds(60);
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Text(22, 2, 10) == "Pontos idő" && SpinnerTurning(); },
                                 slow_page))
      << "the sort page:\n" << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(19, 2, 6), "  995:");
  EXPECT_TRUE(terminal.Text(20, 2, 20).starts_with("Eltelt idő:")) << terminal.ScreenDump();
  // Minimum selection compares every pair and exchanges once per position.
  EXPECT_EQ(terminal.Text(21, 2, 51), "Összehasonlítások száma: 499500, cserék száma: 999.");
  EXPECT_TRUE(MatchWhole(terminal.Text(22, 2, 40), "Pontos idő: [0-9]+,[0-9] µs \\(±[0-9]+,[0-9]%\\)\\. *").has_value())
      << terminal.Text(22, 2, 40);
  EXPECT_EQ(terminal.Text(23, 2, 20), std::string(20, ' '));

  terminal.Send("\x1b");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu again");
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("e");
  const std::string verdict = "Legkevesebb összehasonlítás és mozgatás együtt: ";
  ASSERT_TRUE(terminal.WaitUntil([&] { return RowHolding(terminal, verdict) != 0 && SpinnerTurning(); }, slow_page))
      << "the comparison page:\n" << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(1, 21, 42), "Egybevetés: 1000 elem, Föltöltés csökkenve") << terminal.ScreenDump();
  // A row for every method, in the order of the menus.
  const char* const names[] = {"Egyszerű cserés", "Minimumkiválasztásos", "Buborék", "Javított buborék",
                               "Beillesztéses", "Javított beillesztéses", "Gyorsrendezés", "Összefésüléses"};
  const std::vector<ComparedMethod> methods = ComparedMethods(terminal);
  ASSERT_EQ(methods.size(), std::size(names)) << terminal.ScreenDump();
  const int bars = RowHolding(terminal, "Összehasonlítások és mozgatások együtt (egy csere három mozgatás):");
  ASSERT_GT(bars, methods.back().Row) << terminal.ScreenDump();
  const int result = ColumnOf(terminal, 3, "Eredmény");
  ASSERT_NE(result, 0) << terminal.ScreenDump();
  for (size_t m = 0; m < methods.size(); ++m) {
    const ComparedMethod& method = methods[m];
    EXPECT_EQ(method.Name, names[m]) << terminal.ScreenDump();
    EXPECT_EQ(terminal.Text(method.Row, result, 7), "rendben") << method.Name;
    // The bar of the same method, its length the comparisons and moves together.
    const auto bar = MatchWhole(terminal.Text(bars + 1 + static_cast<int>(m), 3, 76), "(\\S.*?) +[█▌]+ ([0-9]+) *");
    ASSERT_TRUE(bar.has_value()) << terminal.ScreenDump();
    EXPECT_EQ((*bar)[1], method.Name);
    EXPECT_EQ(std::stol((*bar)[2]), std::stol(method.Comparisons) + std::stol(method.Moves)) << method.Name;
  }
  // The first three compare every pair whatever the values; the improved
  // insertion compares as insertion does.
  for (size_t m = 0; m < 3; ++m) EXPECT_EQ(methods[m].Comparisons, "499500") << methods[m].Name;
  EXPECT_EQ(methods[5].Comparisons, methods[4].Comparisons);
  // Minimum selection exchanges once per position, three moves each.
  EXPECT_EQ(methods[1].Moves, "2997");
  // Merge sort's n·log n beats them all on a thousand.
  EXPECT_NE(terminal.Row(RowHolding(terminal, verdict)).find(verdict + "Összefésüléses,"), std::string::npos)
      << terminal.ScreenDump();
}

TEST_F(Screens, HelpBoxShowsTheItemsTextUnderItsNumber) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Press(PtyTerminal::Key::Up);
  terminal.Press(PtyTerminal::Key::Up);
  terminal.Press(PtyTerminal::Key::Up);
  Expect([&] { return terminal.Bold(12, 9); }, "the highlight on Egybevetés");
  terminal.Press(PtyTerminal::Key::F1);
  Expect([&] { return terminal.Text(14, 34, 2) == "12" && SpinnerTurning(); }, "the help box");
  EXPECT_EQ(terminal.Text(16, 34, 44), "Minden módszer ugyanazon a tömbön:          ");
  EXPECT_EQ(terminal.Text(22, 34, 44), "mediánja, mellette a futások eltérése.      ");
  EXPECT_EQ(terminal.Text(23, 30, 50), Repeat("▒", 50));
}

TEST_F(Screens, SizePromptAsksAgainThenListsAThousandEntriesScrolled) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("p");
  Expect([&] { return terminal.Text(12, 20, 22) == "Tömbméret (100..1000):" && terminal.Cursor() == std::pair{42, 12}; },
         "the size prompt with the cursor after it");
  for (const std::string rejected : {"abc", "99", "40000", "-5", "12x", "-18446744073709551416"}) {
    terminal.Send(rejected);
    Expect([&] { return terminal.Text(12, 42, 22) == rejected + std::string(22 - rejected.size(), ' '); },
           "the typed line's echo");
    terminal.Send("\r");
    Expect([&] { return terminal.Cursor() == std::pair{42, 12} && terminal.Text(12, 42, 22) == std::string(22, ' '); },
           "the prompt again");
    EXPECT_EQ(terminal.Text(14, 20, 39), "100 és 1000 közötti egész számot kérek.");
  }
  terminal.Send("1000\r");
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("FN");
  Expect([&] { return terminal.Text(23, 57, 5) == " 1000" && SpinnerTurning(); }, "the 1000-entry listing");
  EXPECT_EQ(terminal.Text(2, 2, 6), "  848:") << "entries before 848 scrolled away";
  EXPECT_EQ(terminal.Text(23, 2, 6), "  995:");
  EXPECT_EQ(terminal.Text(23, 68, 11), std::string(11, ' '));
}

TEST_F(Screens, NonUtf8LocaleShowsAsciiStandIns) {
  Start({{"LANG", "C"}, {"LC_ALL", "C"}});
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Text(11, 11, 4) == "Vege"; })) << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(5, 10, 20), "#######Fomenu#######");
  EXPECT_EQ(terminal.Text(6, 11, 16), "Parametermegadas");
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) ASSERT_LT(terminal.Char(column, row), 128u) << column << "," << row;
}

TEST_F(Screens, APasteOf10000CharactersAtTheSizePromptIsAbsorbed) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("P");
  Expect([&] { return terminal.Cursor() == std::pair{42, 12}; }, "the size prompt");
  const size_t before = terminal.BytesReceived();
  const size_t writes_before = terminal.ProgramWrites();
  terminal.Send(std::string(10000, '7'));
  // 21 characters at the most, the cursor waiting in the field's last column.
  Expect([&] { return terminal.Cursor() == std::pair{63, 12}; }, "the field's edge");
  EXPECT_EQ(terminal.Text(12, 42, 39), std::string(21, '7') + std::string(16, ' ') + "▒ ");
  EXPECT_EQ(terminal.Text(13, 1, 80), "▒" + std::string(77, ' ') + "▒ ");
  terminal.Send("\r");
  Expect([&] { return terminal.Cursor() == std::pair{42, 12} && terminal.Text(12, 42, 3) == "   "; },
         "the prompt again for a number beyond 32 bits");
  EXPECT_EQ(terminal.Text(14, 20, 39), "100 és 1000 közötti egész számot kérek.");
  // The 9979 keys turned away cost a bell a frame, one byte, however the
  // paste was read; the rest is each of the 21 echoed characters once, the
  // field blanked and the reason: nothing painted twice. A paste read in
  // more than one piece makes more than one frame, and each may place the
  // cursor anew (at most 8 bytes, "\x1b[12;63H").
  const size_t frames = terminal.ProgramWrites() - writes_before;
  EXPECT_LE(terminal.BytesReceived() - before - frames, 90u + 8 * (frames - 1)) << frames << " frames";
  terminal.Send("500\r");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("FA");
  Expect([&] { return terminal.Text(23, 24, 6) == "  500:" && SpinnerTurning(); }, "a listing of 500 entries");
}

// Either dimension short of 80x24 is enough for the notice; the menu comes
// once the terminal is large enough.
TEST(TooSmall, InOneDimensionOnlyShowsTheNoticeInsteadOfTheMenu) {
  for (const auto& [columns, rows] : {std::pair{100, 20}, {70, 30}, {80, 23}, {79, 25}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    PtyTerminal terminal(columns, rows);
    terminal.Start({SORTBENCH_BINARY});
    auto blank = [&] { return terminal.ScreenDump().find_first_not_of(" \n") == std::string::npos; };
    ASSERT_TRUE(terminal.WaitUntil([&] { return !blank(); })) << "nothing shown";
    EXPECT_EQ(terminal.ScreenDump().find("Főmenü"), std::string::npos) << terminal.ScreenDump();
    EXPECT_EQ(terminal.ScreenDump().find("Vége"), std::string::npos) << terminal.ScreenDump();
    terminal.Resize(80, 25);
    ASSERT_TRUE(terminal.WaitUntil([&] {
      return terminal.Text(5, 17, 6) == "Főmenü" && terminal.Text(11, 11, 4) == "Vége" &&
             terminal.Cursor() == std::pair{10, 5};
    })) << terminal.ScreenDump();
    terminal.Send("\x1b");
    const auto status = terminal.WaitExit();
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  }
}

// A slow link can deliver an arrow key's bytes in two reads; the Esc delay
// set in ESCDELAY is how long the first may wait for the rest.
TEST_F(Screens, AnArrowArrivingInTwoReadsWithinTheEscDelayIsTheArrow) {
  Start({{"ESCDELAY", "1000"}});
  ASSERT_TRUE(MainMenuShown());
  const size_t read_before = terminal.ProgramBytesRead();
  terminal.Send("\x1b");
  Expect([&] { return terminal.ProgramBytesRead() > read_before; }, "the Esc byte read on its own");
  // The gap itself is what is tested: longer than any built-in delay, well
  // within the one set.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  terminal.Send("[B");
  Expect([&] { return terminal.Bold(12, 7) && !terminal.Bold(12, 6); }, "Down: the highlight on the second item");
  // A lone Esc is still the Esc key once the delay has passed: it leaves through "Vége".
  terminal.Send("\x1b");
  Expect([&] { return terminal.Text(12, 38, 4) == "Vége"; }, "the closing page");
  EXPECT_EQ(ExitStatus(), 0);
}
