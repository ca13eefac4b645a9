// The locale named by the environment decides between the PC glyphs and
// ASCII stand-ins; a UTF-8 locale that is not installed still means UTF-8.
#include <map>
#include <ostream>
#include <string>

#include "sortbench_session.h"

namespace {

struct LocaleCase {
  const char* Name;
  std::map<std::string, std::string> Environment;
  const char* Title;  // the main menu's title as the terminal shows it
  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.Name; }
};

class Locale : public SortbenchSession, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(Locale, ChoosesTheGlyphs) {
  Start(GetParam().Environment);
  Expect([&] { return terminal.Text(5, 17, 6) == GetParam().Title && terminal.Cursor() == std::pair{10, 5}; },
         "the main menu");
  terminal.Send("\x03");
  EXPECT_EQ(ExitStatus(), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Locale,
    ::testing::Values(LocaleCase{"InstalledUtf8", {{"LANG", "C.UTF-8"}}, "Főmenü"},
                      LocaleCase{"MissingUtf8Lang", {{"LANG", "hu_HU.UTF-8"}}, "Főmenü"},
                      LocaleCase{"MissingUtf8LcAll", {{"LANG", "C"}, {"LC_ALL", "xx_XX.utf8"}}, "Főmenü"},
                      LocaleCase{"MissingOtherCodeset", {{"LANG", "hu_HU.ISO-8859-2"}}, "Fomenu"}),
    [](const auto& info) { return std::string(info.param.Name); });

using AsciiLocale = SortbenchSession;

// "≤" as "<" would say "0 < 0"; its stand-in pushes the rest of the
// status line right, and the frame stays where it was.
TEST_F(AsciiLocale, TheStepViewsNotGreaterKeepsItsMeaning) {
  Start({{"LANG", "C"}});
  Expect([&] { return terminal.Text(5, 17, 6) == "Fomenu" && terminal.Cursor() == std::pair{10, 5}; }, "the main menu");
  terminal.Send("LB");
  Expect([&] { return terminal.Row(23).find("+/-: 200 ms") != std::string::npos; }, "the step view");
  // On 1 2 the first comparison finds the pair in order.
  terminal.Send("A1 2\r");
  Expect([&] { return terminal.Text(2, 60, 5) == "N = 2"; }, "the step view on 1 2");
  terminal.Send(" ");
  Expect([&] { return terminal.Text(22, 3, 21) == "A[1] = 1 <= A[2] = 2 "; }, "the first comparison");
  EXPECT_EQ(terminal.Text(22, 78, 3), " # ");
  terminal.Send("\x03");
  EXPECT_EQ(ExitStatus(), 255);
}

}  // namespace
