// The race and the pair view as a teacher tries them, at 80x24, in UTF-8
// and in ASCII: the places and counts the course predicts, every method's
// pair lit at a step, and the improved bubble stopping before bubble.
#include <string>
#include <vector>

#include "sortbench_session.h"

namespace {

struct RaceLocale {
  const char* Name;
  std::map<std::string, std::string> Environment;
};

class Race : public SortbenchSession, public ::testing::WithParamInterface<RaceLocale> {
 protected:
  void SetUp() override { terminal.Resize(80, 24); }

  // The step view of bubble, the first letter of the menu's third item in
  // both alphabets, on the elements typed.
  void OpenBubbleOn(const std::string& elements) {
    terminal.Send("LB");
    Expect([&] { return terminal.Row(23).find("200 ms") != std::string::npos; }, "the step view");
    terminal.Send("A" + elements + "\r");
    Expect([&] { return terminal.Row(21).find(": 0,") != std::string::npos && terminal.Text(2, 60, 5) != "N = 2"; },
           "the elements");
  }

  // The ranking stands where the keys were: the race is at its end.
  bool Ranked() { return terminal.Row(23).find("200 ms") == std::string::npos && terminal.Text(22, 3, 5) == "Helye"; }

  bool InStepView() { return terminal.Row(21).find("sszehasonl") != std::string::npos && terminal.Row(1).find("Verseny") == std::string::npos; }

  // The lanes' first rows, top down, each with its place, its method and
  // its comparisons: the rows that count comparisons.
  std::vector<int> Lanes() {
    std::vector<int> lanes;
    for (int row = 2; row < terminal.Rows(); ++row)
      if (terminal.Row(row).find("sszehasonl") != std::string::npos) lanes.push_back(row);
    return lanes;
  }
  std::string Places() {
    std::string places;
    for (const int row : Lanes()) places += terminal.Text(row, 3, 2) + " ";
    return places;
  }
  std::string Comparisons() {
    std::string counts;
    for (const int row : Lanes()) {
      const std::string text = terminal.Row(row);
      const size_t label = text.find(": ", text.find("sszehasonl"));
      const size_t digits = label == std::string::npos ? text.size() : label + 2;
      counts += text.substr(digits, text.find_first_not_of("0123456789", digits) - digits) + " ";
    }
    return counts;
  }
};

TEST_P(Race, PlacesAndCountsAsTheCoursePredicts) {
  Start(GetParam().Environment);
  Expect([&] { return terminal.Cursor() == std::pair{10, 5}; }, "the main menu");
  OpenBubbleOn("5 3 8 1 9 2");
  // "V" offers the school's six, and Enter starts their race.
  terminal.Send("V\r ");
  Expect([&] { return terminal.Text(22, 3, 8) == "L\xC3\xA9p\xC3\xA9s: 1" || terminal.Text(22, 3, 8) == "Lepes: 1"; },
         "the race's first step");
  // Every method compares A[1] with A[2] first: each lane's first bar lit.
  ASSERT_EQ(Lanes().size(), 6u) << terminal.ScreenDump();
  for (const int row : Lanes()) EXPECT_TRUE(terminal.Bold(5, row + 1)) << row << "\n" << terminal.ScreenDump();
  terminal.Press(PtyTerminal::Key::End);
  // The two insertions make 11 comparisons, the others 15.
  Expect([&] { return Ranked() && Places() == "3. 3. 3. 3. 1. 1. "; }, "the insertions first, the other four third");
  EXPECT_EQ(Comparisons(), "15 15 15 15 11 11 ");
  std::string edge;
  for (int column = 1; column <= 79; ++column) edge += terminal.Text(1, 1, 1);
  EXPECT_EQ(terminal.Text(24, 1, 79), edge) << "the frame's bottom edge on the last row";

  terminal.Send("\x1b");
  Expect([&] { return InStepView(); }, "the step view again");
  terminal.Send("A2 1 3 4 5 6\r");
  Expect([&] { return terminal.Text(20, 3, 68).find('2') == 7; }, "the other elements");
  terminal.Send("V\r");
  terminal.Press(PtyTerminal::Key::End);
  Expect([&] { return Ranked() && Places() == "4. 4. 4. 1. 1. 1. "; }, "the improved bubble and the insertions first");
  EXPECT_EQ(Comparisons(), "15 15 15 5 5 5 ");

  // The pair: after six steps the improved bubble is done with its five
  // comparisons, bubble is at its sixth.
  terminal.Send("\x1b");
  Expect([&] { return InStepView(); }, "the step view again");
  terminal.Send("PJ      ");
  Expect([&] { return terminal.Text(4, 73, 2) == "6 "; }, "bubble's sixth comparison");
  EXPECT_EQ(terminal.Text(13, 73, 2), "5 ");
  EXPECT_TRUE(terminal.Text(15, 56, 19) == "Lépés: 5 / 5  Kész." || terminal.Text(15, 56, 19) == "Lepes: 5 / 5  Kesz.")
      << terminal.ScreenDump();
  EXPECT_TRUE(terminal.Text(6, 56, 19) == "Lépés: 6 / 15      " || terminal.Text(6, 56, 19) == "Lepes: 6 / 15      ")
      << terminal.ScreenDump();

  // Quick sort against bubble and insertion, chosen by their letters: on
  // the textbook's example quick sort makes 8 comparisons, insertion 11.
  terminal.Send("\x1b");
  Expect([&] { return InStepView(); }, "the step view again");
  terminal.Send("A5 3 8 1 9 2\r");
  Expect([&] { return terminal.Text(20, 3, 68).find('5') == 7; }, "the textbook's elements");
  terminal.Send("Vemjlg\r");
  terminal.Press(PtyTerminal::Key::End);
  Expect([&] { return Ranked() && Places() == "3. 2. 1. "; }, "quick sort first, insertion second, bubble third");
  EXPECT_EQ(Comparisons(), "15 11 8 ");
  EXPECT_NE(terminal.Row(Lanes()[2]).find("Mozgat"), std::string::npos) << "quick sort counts its moves";

  terminal.Send("\x1b\x1b\x1b");
  Expect([&] { return terminal.Text(11, 11, 4) == "Vége" || terminal.Text(11, 11, 4) == "Vege"; }, "the main menu");
}

INSTANTIATE_TEST_SUITE_P(Environments, Race,
                         ::testing::Values(RaceLocale{"Utf8", {{"LANG", "C.UTF-8"}}}, RaceLocale{"Ascii", {{"LANG", "C"}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
