#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "model/workbench.h"
#include "runtime/break_flags.h"
#include "runtime/random.h"
#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/key_codes.h"

namespace {

TEST(StartUp, ShowsTheMainMenuOnABlankScreenWithItsFirstItemHighlighted) {
  Scenario s;
  s.Run();
  ASSERT_TRUE(s.ScriptRanOut);
  EXPECT_TRUE(MatchesFixture(s.Shown(), "main_menu"));
  // The cursor waits on the box's top-left corner.
  EXPECT_EQ(s.Shown().Active, (Window{10, 5, 30, 13}));
  EXPECT_EQ(s.Shown().CursorColumn, 1);
  EXPECT_EQ(s.Shown().CursorRow, 1);
}

TEST(StartUp, SetsTheSizeTo100AndLeavesTheRestAtZero) {
  Scenario s;
  s.Run();
  EXPECT_EQ(s.Bench.Pattern[5], 0);
  EXPECT_EQ(s.Bench.Working[5], 0);
  EXPECT_EQ(s.Bench.ArraySize, 100);
  EXPECT_EQ(s.Bench.ElapsedTime, 0);
}

TEST(StartUp, SeedsTheGeneratorFromTheClock) {
  Scenario s;
  s.Clock.Set(13, 45, 30, 25);
  s.Run();
  EXPECT_EQ(s.Bench.Random.State, 504958253u);
}

struct LeavingCase {
  const char* name;
  std::function<void(Scenario&)> keys;
};

void PrintTo(const LeavingCase& c, std::ostream* out) { *out << c.name; }

class LeavingTheMainMenu : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingTheMainMenu, ShowsVegeForOneSecondAndEndsWithStatusZeroOnABlankScreen) {
  Scenario s;
  GetParam().keys(s);
  s.Run();
  ASSERT_TRUE(s.Stop.has_value()) << "the program did not stop";
  EXPECT_EQ(s.Stop->Status, 0);
  EXPECT_EQ(s.Stop->Message, "");
  EXPECT_TRUE(ScreenIsBlank(s.Shown()));
  EXPECT_EQ(s.Keys.KeysLeft(), 0u);

  ASSERT_EQ(s.Device.LongPauses.size(), 1u);
  EXPECT_EQ(s.Device.LongPauses[0].Milliseconds, 1000);
  const Screen& page = s.Device.LongPauses[0].Shown;
  EXPECT_TRUE(MatchesFixture(page, "closing_page"));
  EXPECT_EQ(page.Active, (Window{1, 1, 80, 25}));
  EXPECT_EQ(page.CursorColumn, 1);
  EXPECT_EQ(page.CursorRow, 24);
  // The second is fake time: the clock moved on by exactly the pause.
  EXPECT_EQ(s.Clock.Milliseconds(), 12u * 3600 * 1000 + 1000);
}

INSTANTIATE_TEST_SUITE_P(Keys, LeavingTheMainMenu,
                         ::testing::Values(LeavingCase{"Esc", [](Scenario& s) { s.Esc(); }},
                                           LeavingCase{"LowerV", [](Scenario& s) { s.Type("v"); }},
                                           LeavingCase{"UpperV", [](Scenario& s) { s.Type("V"); }},
                                           LeavingCase{"EnterOnVege", [](Scenario& s) { s.Down(5).Enter(); }},
                                           LeavingCase{"UpWrapsToVege", [](Scenario& s) { s.Up().Enter(); }},
                                           LeavingCase{"EscWhileAnotherItemIsHighlighted",
                                                       [](Scenario& s) { s.Down().Esc(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The "^C" written at the stop reaches the display before the program ends.
TEST(Stops, TheBreakKeyInAMenuEndsWithStatus255) {
  Scenario s;
  s.Keys.PressBreak();
  s.Run();
  ASSERT_TRUE(s.Stop.has_value());
  EXPECT_EQ(s.Stop->Status, 255);
  EXPECT_EQ(s.Stop->Message, "^C");
  const Screen& shown = s.Keys.Shown();
  // Written where the cursor waits in a menu: the box's top-left corner.
  EXPECT_EQ(RowText(shown, 5).substr(9, 2), "^C");
}

// The closing page's pause reads no keys and nothing is written after it,
// so only the end itself can see a Ctrl+C pressed then.
TEST(Stops, TheBreakKeyDuringTheClosingPageEndsWithStatus255) {
  Scenario s;
  s.Esc();
  s.Device.DuringLongPause = [] { RaiseBreak(); };
  s.Run();
  ASSERT_TRUE(s.Stop.has_value());
  EXPECT_EQ(s.Stop->Status, 255);
  EXPECT_EQ(s.Stop->Message, "^C");
}

// The lesson's elements from one run to the next: the store's are the
// step view's unless the command line gave some, and elements typed or
// given are kept at every stop, the break key's too; what the store gave
// back, or could not give, is not written again.
TEST(LessonElements, StartAsTheStoreKeptThemAndAreKeptAtTheStop) {
  const LessonArray kept{{4, 2, 7}, 3};
  const LessonArray given{{9, 8}, 2};
  const LessonArray typed{{5, 3, 8, 1, 9, 2}, 6};
  struct Case {
    const char* name;
    StoredLesson stored;
    std::optional<LessonArray> commandLine;
    std::function<void(Scenario&)> keys;
    LessonArray inView;
    int loads;
    std::vector<LessonArray> keptAtTheStop;
  };
  const auto leave = [](Scenario& s) { s.Esc(); };
  const auto typeAndLeave = [](Scenario& s) { s.Type("LBA5 3 8 1 9 2\r").Esc().Esc().Esc(); };
  const auto typeAndBreak = [](Scenario& s) {
    s.Type("LBA5 3 8 1 9 2\r");
    s.Keys.PressBreak();
  };
  const Case cases[] = {
      {"NothingKept", {}, {}, leave, ExampleLesson, 1, {}},
      {"KeptAndLeft", {kept, LessonOrigin::Kept}, {}, leave, kept, 1, {}},
      {"KeptThenTyped", {kept, LessonOrigin::Kept}, {}, typeAndLeave, typed, 1, {typed}},
      {"TypedThenBreak", {}, {}, typeAndBreak, typed, 1, {typed}},
      {"Unreadable", {{}, LessonOrigin::KeptUnreadable}, {}, leave, ExampleLesson, 1, {}},
      {"CommandLineWins", {kept, LessonOrigin::Kept}, given, leave, given, 0, {given}},
      {"CommandLineThenTyped", {kept, LessonOrigin::Kept}, given, typeAndLeave, typed, 0, {typed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.Lessons.Stored = c.stored;
    if (c.commandLine) {
      s.Bench.Lesson = *c.commandLine;
      s.Bench.LessonFrom = LessonOrigin::CommandLine;
    }
    c.keys(s);
    s.Run();
    ASSERT_TRUE(s.Stop.has_value());
    EXPECT_EQ(s.Bench.LessonInUse(), c.inView);
    EXPECT_EQ(s.Lessons.Loads, c.loads);
    EXPECT_EQ(s.Lessons.Kept, c.keptAtTheStop);
  }
}

}  // namespace
