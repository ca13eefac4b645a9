// An array no fill has written is all zeros: the pages that would show
// them say so, and the step view shows the example instead, at 80x24.
#include <string>

#include "sortbench_session.h"

namespace {

class NeverFilled : public SortbenchSession {
 protected:
  void SetUp() override { terminal.Resize(80, 24); }

  bool Heading(const std::string& text) { return terminal.Row(1).find("▒" + text + "▒") != std::string::npos; }

  // A sorting page takes its precise times first, slowly under the sanitizers.
  bool SortingPageShown(const std::string& heading) {
    return terminal.WaitUntil([&] { return Heading(heading) && SpinnerTurning(); }, std::chrono::seconds(60));
  }
};

TEST_F(NeverFilled, TheStepViewShowsTheExampleAndTheSortingPagesSaySo) {
  Start();
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("LB");
  Expect([&] { return Heading("Buborék (példa, a tömb még nincs föltöltve)"); }, "the step view on the example");
  EXPECT_EQ(terminal.Text(2, 60, 5), "N = 6");
  terminal.Send("\x1b");
  Expect([&] { return MenuShown("Lépésenként"); }, "the step menu");
  // The note stands a blank row under the box, whose last item is Vége.
  int last = 6;
  while (last < terminal.Rows() && terminal.Text(last, 11, 4) != "Vége") ++last;
  ASSERT_LE(last + 3, terminal.Rows()) << "the step menu's last item, Vége:\n" << terminal.ScreenDump();
  EXPECT_EQ(terminal.Text(last + 3, 10, 52), "Elemek (példa, amíg a tömb nincs föltöltve): 5 3 8 1")
      << terminal.ScreenDump();
  terminal.Send("\x1b");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();

  terminal.Send("E");
  ASSERT_TRUE(SortingPageShown("Egybevetés: 100 elem, a tömb még nincs föltöltve (csupa 0)")) << terminal.ScreenDump();
  terminal.Send("\r");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("RB");
  ASSERT_TRUE(SortingPageShown("Buborék, a tömb még nincs föltöltve (csupa 0)")) << terminal.ScreenDump();
  terminal.Send("\r");
  Expect([&] { return terminal.Text(5, 16, 10) == "Rendezések"; }, "the sorting menu again");
  terminal.Send("\x1b");
  EndFromTheMainMenu();
}

}  // namespace
