/*
 * Tests the Console text screen on a fake device through ConsoleFixture, which provides Con,
 * Device, screen() and cursor(). Cursor positions are relative to the current window, while window
 * edges and screen() cells are in screen coordinates. The tests cover windows, clearing, the
 * attribute's intensity bit, control bytes, wrapping and scrolling inside a window, reading keys,
 * when the screen is handed to the device, and how the break key and terminating signals end the
 * program with a ProgramStop and a status. Two devices defined here make a wait meet a signal
 * midway and make key discarding meet a device that reports keys but gives none.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/break_flags.h"
#include "runtime/program_stop.h"
#include "support/console_fixture.h"
#include "support/fake_device.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

using ConsoleTest = ConsoleFixture;
using Position = std::pair<int, int>;

TEST_F(ConsoleTest, SetWindowAndMoveCursorIgnoreWhatDoesNotFit) {
  Con.SetWindow(2, 2, 78, 23);
  Con.MoveCursor(5, 5);
  // Windows use screen coordinates 1 to 80 and 1 to 25, with left no greater than right and top no
  // greater than bottom. Each window here breaks one of these rules, and the window stays as it
  // was.
  for (auto [l, t, r, b] : {std::array{0, 1, 80, 25}, {1, 1, 81, 25}, {5, 1, 4, 25}, {1, 26, 80, 26}, {1, 3, 80, 2}}) {
    Con.SetWindow(l, t, r, b);
    EXPECT_EQ(screen().Active, (Window{2, 2, 78, 23})) << l << "," << t << "," << r << "," << b;
  }
  // The window 2..78 by 2..23 is 77 by 22, so column 78, row 23 and zero all fall outside it and
  // are ignored.
  for (auto [column, row] : {Position{0, 1}, {78, 1}, {1, 0}, {1, 23}}) Con.MoveCursor(column, row);
  EXPECT_EQ(cursor(), Position(5, 5));
  Con.MoveCursor(77, 22);
  EXPECT_EQ(cursor(), Position(77, 22));
  Con.SetWindow(1, 1, 80, 25);
  EXPECT_EQ(cursor(), Position(1, 1)) << "a new window puts the cursor in its corner";
}

TEST_F(ConsoleTest, ClearWindowBlanksOnlyTheWindowInTheCurrentAttribute) {
  // 1999 characters fill every cell of the 80x25 screen but the last. Writing that last cell would
  // scroll, so every cell outside the window still reads x.
  Con.PutText(std::string(2000 - 1, 'x'));
  Con.SetWindow(3, 4, 5, 6);
  Con.BrightText();
  Con.ClearWindow();
  // Blanks take the current attribute: 0x07 with the intensity bit 0x08 set by BrightText gives
  // 0x0F.
  EXPECT_EQ(screen().At(3, 4), (Cell{' ', 0x0F}));
  EXPECT_EQ(screen().At(5, 6), (Cell{' ', 0x0F}));
  EXPECT_EQ(screen().At(2, 4).Char, 'x');
  EXPECT_EQ(screen().At(6, 6).Char, 'x');
  EXPECT_EQ(screen().At(3, 7).Char, 'x');
}

TEST_F(ConsoleTest, AttributeOperationsTouchOnlyTheIntensityBit) {
  // A background of 0x70 shows that only bit 0x08 changes: set gives 0x78, cleared gives 0x70
  // again.
  Con.TextAttribute = 0x70;
  Con.BrightText();
  EXPECT_EQ(Con.TextAttribute, 0x78);
  Con.DimText();
  EXPECT_EQ(Con.TextAttribute, 0x70);
  Con.NormalText();
  EXPECT_EQ(Con.TextAttribute, Con.NormalAttribute);
  EXPECT_EQ(Con.NormalAttribute, 0x07);
}

TEST_F(ConsoleTest, ControlBytes) {
  Con.SetWindow(2, 2, 78, 23);
  Con.PutChar(8);
  EXPECT_EQ(cursor(), Position(1, 1)) << "8 in the left column stays put";
  Con.PutText("abc");
  Con.PutChar(8);
  // After abc the cursor is at window column 4. Backspace moves it to 3, which is screen cell 4,2,
  // and the 'c' there stays.
  EXPECT_EQ(cursor(), Position(3, 1));
  EXPECT_EQ(screen().At(4, 2).Char, 'c') << "8 erases nothing";
  Con.PutChar(10);
  EXPECT_EQ(cursor(), Position(3, 2)) << "a lone 10 keeps the column";
  Con.PutChar(13);
  EXPECT_EQ(cursor(), Position(1, 2));
  Con.PutChar(7);
  EXPECT_EQ(Device.Bells, 1);
  EXPECT_EQ(cursor(), Position(1, 2));
  Con.PutChar(1);
  Con.PutChar(27);
  EXPECT_EQ(screen().At(2, 3).Char, 1) << "other control codes are glyphs";
  EXPECT_EQ(screen().At(3, 3).Char, 27);
}

// Each entry is 11 characters, and seven of them make 77, exactly the window's width. So the
// cursor wraps to the start of the next row with no blank row in between.
TEST_F(ConsoleTest, SevenEntriesFillAWindowRowAndMoveToTheNext) {
  Con.SetWindow(2, 2, 78, 23);
  for (int i = 0; i < 7; ++i) Con.PutText("12345:12345");
  EXPECT_EQ(cursor(), Position(1, 2));
  EXPECT_EQ(screen().At(78, 2).Char, '5');
  EXPECT_EQ(screen().At(79, 2).Char, ' ') << "nothing leaks past the window's right edge";
}

TEST_F(ConsoleTest, WritingTheBottomRightCellScrollsTheWindowAtOnce) {
  Con.SetWindow(2, 2, 78, 23);
  Con.PutText("top");
  // 77,22 is the window's bottom right cell, which is 78,23 on the screen.
  Con.MoveCursor(77, 22);
  Con.TextAttribute = 0x0F;
  Con.PutChar('Z');
  EXPECT_EQ(cursor(), Position(1, 22));
  EXPECT_EQ(screen().At(78, 23), (Cell{' ', 0x0F})) << "the new bottom row is blank in the current attribute";
  EXPECT_EQ(screen().At(78, 22).Char, 'Z');
  EXPECT_EQ(RowBytes(screen(), 2, 2, 4), "   ") << "the top row scrolled out";
  EXPECT_EQ(screen().At(1, 1).Char, ' ') << "the screen outside the window does not scroll";
}

// The window 10..20 by 5..7 has three rows. The third NewLine, made on the bottom row, scrolls
// "one" out and leaves the cursor at window column 1, row 3.
TEST_F(ConsoleTest, LineFeedOnTheBottomRowScrollsOnlyTheWindow) {
  Con.PutText("outside");
  Con.SetWindow(10, 5, 20, 7);
  Con.PutText("one");
  Con.NewLine();
  Con.PutText("two");
  Con.NewLine();
  Con.PutText("three");
  Con.NewLine();
  EXPECT_EQ(RowBytes(screen(), 5, 10, 14), "two  ");
  EXPECT_EQ(RowBytes(screen(), 6, 10, 14), "three");
  EXPECT_EQ(RowBytes(screen(), 7, 10, 14), "     ");
  EXPECT_EQ(cursor(), Position(1, 3));
  EXPECT_EQ(RowBytes(screen(), 1, 1, 7), "outside");
}

TEST_F(ConsoleTest, AnExtendedKeyIsReadWholeAndTheNextKeyAfterIt) {
  // The down arrow is queued as one key and comes out of NextKey as Key::Extended(80). Only then
  // is 'x' next.
  Device.PressExtended(ScanCode::Down);
  Device.Press('x');
  EXPECT_TRUE(Con.KeyWaiting());
  EXPECT_TRUE(Con.KeyWaiting()) << "asking removes nothing";
  EXPECT_EQ(Con.NextKey(), Key::Extended(80));
  EXPECT_TRUE(Con.KeyWaiting());
  EXPECT_EQ(Con.NextKey(), Key::Char('x'));
  EXPECT_FALSE(Con.KeyWaiting());
}

// With typing paused, NextKey has to wait. The test expects no stale waits and both texts on the
// shown screen, so NextKey and Pause must each hand the screen to the device before waiting.
TEST_F(ConsoleTest, WhatIsWrittenIsShownWheneverTheProgramWaits) {
  Con.PutText("key");
  Device.PauseTyping();
  Device.Press('x');
  Con.NextKey();
  Con.PutText("pause");
  Con.Pause(10);
  EXPECT_EQ(Device.StaleWaits, 0);
  EXPECT_EQ(Device.SleptMilliseconds, 10u);
  EXPECT_EQ(RowBytes(Device.Shown(), 1, 1, 8), "keypause");
}

// Keys already typed are taken without showing the screen. It is shown once, with abc, only when
// they run out and NextKey has to wait.
TEST_F(ConsoleTest, KeysTypedAheadAreShownOnceWhenTheyRunOut) {
  Device.Type("abc");
  Device.PauseTyping();
  Device.Press(KeyCode::Enter);
  std::vector<std::string> frames;
  Device.OnShow = [&](const Screen& shown) { frames.push_back(RowBytes(shown, 1, 1, 3)); };
  for (Key key; (key = Con.NextKey()) != Key::Char(KeyCode::Enter);) Con.PutChar(key.Character);
  EXPECT_EQ(frames, std::vector<std::string>{"abc"}) << "no half-typed line on the way";
  EXPECT_EQ(Device.StaleWaits, 0);
}

// The wait between steps of a page that runs by itself: it ends early for a
// key and leaves the key to be read.
TEST_F(ConsoleTest, KeyWithinEndsAtAKeyOrWhenTheTimeHasPassed) {
  Con.PutText("step");
  EXPECT_FALSE(Con.KeyWithin(200));
  EXPECT_EQ(Device.KeyWaitMilliseconds, 200u) << "no key: the whole time passes";
  EXPECT_EQ(RowBytes(Device.Shown(), 1, 1, 4), "step") << "the screen is shown before the wait";

  // The key is pressed before the call, so KeyWithin finds it ready and does not show the screen.
  // That is why "ahead" is missing from the shown row.
  Con.PutText("ahead");
  Device.PressExtended(ScanCode::Down);
  EXPECT_TRUE(Con.KeyWithin(200));
  EXPECT_EQ(Device.KeyWaitMilliseconds, 200u) << "a key ready ends the wait at once";
  EXPECT_EQ(RowBytes(Device.Shown(), 1, 1, 9), "step     ") << "a key typed ahead is no wait";
  EXPECT_EQ(Con.NextKey(), Key::Extended(80)) << "the wait leaves the key to be read";
  EXPECT_EQ(Device.KeyWaitMilliseconds, 200u);

  Device.PauseTyping();
  Device.Press('x');
  EXPECT_TRUE(Con.KeyWithin(200)) << "a key typed during the wait ends it";
  EXPECT_EQ(Device.KeyWaitMilliseconds, 200u);
  EXPECT_EQ(Con.NextKey(), Key::Char('x'));
  EXPECT_EQ(Device.StaleWaits, 0);

  // KeyWithin reports the break key as a key without stopping. The stop comes when NextKey reads
  // it.
  Device.PressBreak();
  EXPECT_TRUE(Con.KeyWithin(200));
  EXPECT_THROW(Con.NextKey(), ProgramStop) << "the break key read after the wait stops the program";
}

// Besides the status and message, the stop echoes ^C and moves to a new line, drops the keys still
// queued, and leaves the break flag clear.
TEST_F(ConsoleTest, BreakKeyStopsWithCaretCAndStatus255) {
  Device.PressBreak();
  Device.Press('a');
  try {
    Con.NextKey();
    FAIL() << "the break key must stop the program";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.Status, 255);
    EXPECT_EQ(stop.Message, "^C");
  }
  EXPECT_EQ(RowBytes(screen(), 1, 1, 3), "^C ");
  EXPECT_EQ(cursor(), Position(1, 2));
  EXPECT_EQ(Device.KeysLeft(), 0u) << "waiting keys are discarded";
  EXPECT_FALSE(BreakRaised());
}

TEST_F(ConsoleTest, BreakDuringAPauseStopsAtTheNextWrite) {
  // Pause does not act on the break flag, since it returns without throwing; the next PutChar
  // checks the flag and stops.
  RaiseBreak();
  Con.Pause(100);
  EXPECT_THROW(Con.PutChar('x'), ProgramStop);
}

TEST_F(ConsoleTest, TerminatingSignalStopsWith128PlusItsNumber) {
  for (const auto& [name, wait] :
       {std::pair<const char*, void (*)(Console&)>{"a pause", [](Console& console) { console.Pause(100); }},
        {"a wait for a key", [](Console& console) { console.KeyWithin(100); }}}) {
    SCOPED_TRACE(name);
    // Signal 15 gives status 143 and an empty message, both for Pause and for KeyWithin.
    RequestSignalStop(15);
    try {
      wait(Con);
      FAIL() << "the wait must not outlast a terminating signal";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.Status, 128 + 15);
      EXPECT_EQ(stop.Message, "");
    }
  }
}

// A shell closed with its terminal sends SIGHUP and then SIGTERM: the
// program ends for the first, whenever the second comes.
TEST_F(ConsoleTest, TheFirstTerminatingSignalDecidesTheStatus) {
  // Both requests are made before the pause, and the status comes from the first of them.
  RequestSignalStop(SIGHUP);
  RequestSignalStop(SIGTERM);
  try {
    Con.Pause(100);
    FAIL() << "the pause must not outlast a terminating signal";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.Status, 128 + SIGHUP);
  }
  EXPECT_FALSE(SignalStopRequested()) << "the stop taken is forgotten";
}

// The terminal's waits end early for a signal, a quarter into the time
// asked for here; the pause or the key wait must end the program then, not
// run out its time first.
class SignalMidWait final : public ConsoleDevice {
 public:
  explicit SignalMidWait(FakeTimeOfDayClock& clock) : clock_(clock) {}
  void Show(const Screen&, uint32_t) override {}
  void Bell() override {}
  bool KeyReady() override { return false; }
  std::optional<Key> ReadKey() override { return std::nullopt; }
  // Each sleep moves the fake clock forward by a quarter of the time asked for and then requests a
  // stop. So a console that checks after each device wait sees 250 ms pass out of 1000.
  void Sleep(uint16_t milliseconds) override {
    clock_.Advance(milliseconds / 4);
    RequestSignalStop(SIGTERM);
  }
  // A key wait sleeps the same way and never reports a key.
  bool WaitKey(uint16_t milliseconds) override {
    Sleep(milliseconds);
    return false;
  }

 private:
  FakeTimeOfDayClock& clock_;
};

TEST(BreakCheck, ATerminatingSignalDuringAPauseEndsItAtOnce) {
  for (const auto& [name, wait] :
       {std::pair<const char*, void (*)(Console&)>{"the closing page's second",
                                                   [](Console& console) { console.Pause(1000); }},
        {"the step view's delay", [](Console& console) { console.KeyWithin(1000); }}}) {
    SCOPED_TRACE(name);
    FakeTimeOfDayClock clock;
    SignalMidWait device(clock);
    Console console(device);
    const uint64_t start = clock.Milliseconds();
    try {
      wait(console);
      FAIL() << "the wait outlasted a terminating signal";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.Status, 128 + SIGTERM);
    }
    // Exactly 250 ms means one device wait and no more. The console must check for a stop after
    // each wait rather than wait out the rest of its time.
    EXPECT_EQ(clock.Milliseconds() - start, 250u) << "no more waiting after the signal";
  }
}

// The terminal after a paste of Ctrl+C, keys and Ctrl+Z, with SIGTERM come
// while the job was stopped: the keys are still queued, but with a stop
// pending none of them is given out any more.
class KeysQueuedButWithheld final : public ConsoleDevice {
 public:
  void Show(const Screen&, uint32_t) override {}
  void Bell() override {}
  // Each call requests SIGTERM again and reports a key ready. The counter makes a console that
  // keeps asking fail the test rather than hang.
  bool KeyReady() override {
    RequestSignalStop(SIGTERM);
    if (++asked_ > 1000) throw std::runtime_error("still asking for keys that never come");
    return true;
  }
  std::optional<Key> ReadKey() override {
    // Once a stop is pending, which it always is after the first KeyReady, no key is given out.
    if (SignalStopRequested()) return std::nullopt;
    return Key::Char('x');
  }
  void Sleep(uint16_t) override {}
  bool WaitKey(uint16_t) override { return KeyReady(); }

 private:
  int asked_ = 0;
};

TEST(BreakCheck, DiscardingKeysEndsWhenTheDeviceGivesNoneThoughItReportsSome) {
  KeysQueuedButWithheld device;
  Console console(device);
  // The break flag makes PutChar discard the waiting keys. The discard must end when ReadKey gives
  // nothing, and the program must stop with the signal's status rather than the break's 255.
  RaiseBreak();
  try {
    console.PutChar('a');
    FAIL() << "the break mark must stop the program";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.Status, 128 + SIGTERM) << "the signal that cut the discard short ends the program";
  }
}
