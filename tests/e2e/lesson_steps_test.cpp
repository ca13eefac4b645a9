// One meaning of a step, as a class sees it at 80x24 in UTF-8 and in
// ASCII: a step is a comparison with the exchange that follows it, in the
// step view, the race and the pair view alike; the variables agree with
// the message; "P" and prediction take back what they opened with Esc.
#include <string>

#include "sortbench_session.h"

namespace {

struct LessonLocale {
  const char* Name;
  std::map<std::string, std::string> Environment;
  bool Ascii;
};

class LessonSteps : public SortbenchSession, public ::testing::WithParamInterface<LessonLocale> {
 protected:
  void SetUp() override { terminal.Resize(80, 24); }

  // A text as the terminal shows it: in ASCII without its accents.
  std::string Shown(const std::string& utf8) const {
    if (!GetParam().Ascii) return utf8;
    static const std::vector<std::pair<std::string, std::string>> standIns = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ö", "o"}, {"ő", "o"},
        {"ú", "u"}, {"ü", "u"}, {"ű", "u"}, {"≤", "<="}, {"Ö", "O"}, {"É", "E"}};
    std::string ascii = utf8;
    for (const auto& [from, to] : standIns)
      for (size_t at = ascii.find(from); at != std::string::npos; at = ascii.find(from, at)) ascii.replace(at, from.size(), to);
    return ascii;
  }

  bool RowStartsWith(int row, const std::string& utf8) {
    return terminal.Row(row).find("▒ " + Shown(utf8)) == 0 || terminal.Row(row).find("# " + Shown(utf8)) == 0;
  }

  // The step view of the method with the hot letter, on the textbook's example.
  void OpenOnTextbookExample(const std::string& letter) {
    Start(GetParam().Environment);
    Expect([&] { return terminal.Cursor() == std::pair{10, 5}; }, "the main menu");
    terminal.Send("L" + letter);
    Expect([&] { return terminal.Row(23).find("200 ms") != std::string::npos; }, "the step view");
    terminal.Send("A5 3 8 1 9 2\r");
    Expect([&] { return terminal.Text(2, 60, 6) == "N = 6 "; }, "six elements");
  }

  std::string StepsShown() { return terminal.Text(7, 60, 15); }

  // The race's lane of the method, by its name in the lane's first row; 0
  // when no lane names it.
  int LaneOf(const std::string& name) {
    const std::string shown = Shown(name) + "  ";
    for (int row = 2; row < terminal.Rows(); ++row)
      if (terminal.Row(row).find(shown) != std::string::npos && terminal.Row(row).find("sszehasonl") != std::string::npos)
        return row;
    return 0;
  }
};

// Minimum selection makes 15 steps on 5 3 8 1 9 2, its exchanges riding
// with the last comparison of their passes: the 15th is its end.
TEST_P(LessonSteps, MinimumSelectionEndsAtStepFifteenOfFifteen) {
  OpenOnTextbookExample("M");
  EXPECT_EQ(StepsShown(), Shown("Lépés: 0 / 15  "));
  terminal.Send(std::string(15, ' '));
  Expect([&] { return StepsShown() == Shown("Lépés: 15 / 15 "); }, "the fifteenth step");
  EXPECT_TRUE(RowStartsWith(21, "Összehasonlítások száma: 15, cserék száma: 5.")) << terminal.ScreenDump();
  terminal.Send(" ");
  Expect([&] { return RowStartsWith(22, "Kész."); }, "the end");
  EXPECT_EQ(StepsShown(), Shown("Lépés: 15 / 15 "));
  // The fifth step is the first pass's last comparison with its exchange.
  terminal.Press(PtyTerminal::Key::Home);
  terminal.Send("     ");
  Expect([&] { return StepsShown() == Shown("Lépés: 5 / 15  "); }, "the fifth step");
  EXPECT_TRUE(RowStartsWith(22, "A[4] = 1 ≤ A[6] = 2, majd csere: A[1] = 5 és A[4] = 1")) << terminal.ScreenDump();
}

// Insertion's first step exchanges A[1] and A[2] and moves j from 1 to 0:
// the variable shows both, so that it never contradicts the message.
TEST_P(LessonSteps, TheVariablesAgreeWithTheMessage) {
  OpenOnTextbookExample("I");
  terminal.Send(" ");
  Expect([&] { return StepsShown() == Shown("Lépés: 1 / 11  "); }, "the first step");
  EXPECT_TRUE(RowStartsWith(22, "A[1] = 5 > A[2] = 3: csere")) << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(3, 60, 6), "i = 2 ");
  EXPECT_EQ(terminal.Text(4, 60, 14), "j = 1, majd 0 ");
}

// Insertion and the improved insertion finish the race at their 11th step
// and get their places there; the others run on.
TEST_P(LessonSteps, TheRaceNamesAPlaceAtTheStepOfTheLastComparison) {
  OpenOnTextbookExample("B");
  terminal.Send("V\r" + std::string(10, ' '));
  Expect([&] { return RowStartsWith(22, "Lépés: 10 / 15"); }, "the race's tenth step");
  const int insertion = LaneOf("Beillesztéses");
  const int improved = LaneOf("Javított beillesztéses");
  const int simple = LaneOf("Egyszerű cserés");
  ASSERT_TRUE(insertion != 0 && improved != 0 && simple != 0) << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(insertion, 3, 2), "  ");
  EXPECT_EQ(terminal.Text(improved, 3, 2), "  ");
  terminal.Send(" ");
  Expect([&] { return RowStartsWith(22, "Lépés: 11 / 15"); }, "the race's eleventh step");
  EXPECT_EQ(terminal.Text(insertion, 3, 2), "1.") << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(improved, 3, 2), "1.") << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(simple, 3, 2), "  ");
}

// "P" asks for the other method's letter; Esc takes the question back and
// the view stays. Prediction's Esc leaves the prediction, the next the view.
TEST_P(LessonSteps, EscTakesBackThePairQuestionAndThePredictionFirst) {
  OpenOnTextbookExample("I");
  terminal.Send("P");
  // Every other method's letter, and none after them.
  Expect([&] { return RowStartsWith(22, "Két módszer együtt. A másik betűje: E, M, B, J, L, G, F "); }, "the pair question");
  terminal.Send("\x1b");
  Expect([&] { return RowStartsWith(23, "Szóköz: előre"); }, "the question taken back");
  EXPECT_NE(terminal.Row(1).find(Shown("Beillesztéses")), std::string::npos) << "still the step view";

  terminal.Send("T ");
  Expect([&] { return RowStartsWith(23, "I: igen  N: nem  Esc: tippelés vége"); }, "the first question");
  terminal.Send("I");
  Expect([&] { return RowStartsWith(22, "Igen: A[1] = 5 > A[2] = 3. Jó tipp!"); }, "the answer");
  terminal.Send("\x1b");
  Expect([&] { return RowStartsWith(22, "A[1] = 5 > A[2] = 3: csere"); }, "prediction left");
  EXPECT_EQ(terminal.Text(21, 57, 4), "    ") << "no score";
  terminal.Send("\x1b");
  Expect([&] { return MenuShown(Shown("Lépésenként")); }, "the step menu");
}

INSTANTIATE_TEST_SUITE_P(Environments, LessonSteps,
                         ::testing::Values(LessonLocale{"Utf8", {{"LANG", "C.UTF-8"}}, false},
                                           LessonLocale{"Ascii", {{"LANG", "C"}}, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
