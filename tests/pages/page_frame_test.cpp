/*
 * Checks the frame primitive and the key wait that ends a page. DrawFrame is measured cell by cell
 * against a screen filled beforehand. The tests also check the window it leaves behind, where it
 * puts the cursor, the attribute it uses and its runtime error on edges past 255. WaitWithSpinner
 * is driven by scripted keys and checked through the spinner trail, the total sleep and the screen
 * it leaves.
 */
#include "pages/page_frame.h"

#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/screen_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

TEST(DrawFrame, DrawsOnlyTheFrameAndLeavesTheWindowsLastColumnAndRowBlank) {
  struct Case {
    // Left column, top row, height and width of the frame; the window that results is one column
    // and one row larger.
    int x, y, h, w;
  };
  for (const Case& c :
       {Case{1, 1, 24, 79}, Case{30, 10, 13, 50}, Case{10, 5, 6, 20}, Case{5, 3, 2, 3}, Case{5, 3, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.x << "," << c.y << "," << c.h << "," << c.w);
    Scenario s;
    s.StartConsoleOnly();
    // 1999 characters fill every cell from the top left except the last one, so both the blanking
    // inside the window and the untouched cells outside can be seen.
    for (int i = 0; i < 1999; ++i) s.console().PutChar('x');  // something to clear
    const Screen before = s.Shown();
    s.Call([&] { DrawFrame(s.console(), c.x, c.y, c.h, c.w); });
    const Screen& screen = s.Shown();
    EXPECT_EQ(screen.Active, (Window{c.x, c.y, c.x + c.w, c.y + c.h}));
    // In window terms the cursor ends at column w + 1, the window's last column, on row h, the row
    // of the frame's bottom edge.
    EXPECT_EQ(screen.CursorColumn, c.w + 1);
    EXPECT_EQ(screen.CursorRow, c.h);
    for (int row = 1; row <= ScreenRows; ++row) {
      for (int column = 1; column <= ScreenColumns; ++column) {
        if (column < c.x || column > c.x + c.w || row < c.y || row > c.y + c.h) {
          ASSERT_EQ(screen.At(column, row), before.At(column, row)) << "column " << column << ", row " << row;
          continue;
        }
        // Edges sit on rows y and y + h - 1 and on columns x and x + w - 1; the window's extra row
        // y + h and extra column x + w must be blank.
        const bool on_edge = row < c.y + c.h && column < c.x + c.w &&
                             (row == c.y || row == c.y + c.h - 1 || column == c.x || column == c.x + c.w - 1);
        ASSERT_EQ(screen.At(column, row).Char, on_edge ? FrameChar : ' ') << "column " << column << ", row " << row;
      }
    }
  }
}

TEST(DrawFrame, TakesTheCurrentAttributeAndKeepsIt) {
  Scenario s;
  s.StartConsoleOnly();
  s.console().BrightText();
  DrawFrame(s.console(), 10, 5, 6, 20);
  EXPECT_TRUE(IsBright(s.Shown(), 10, 5));
  EXPECT_TRUE(IsBright(s.Shown(), 15, 7));  // the blanked interior too
  EXPECT_EQ(s.console().TextAttribute, s.console().NormalAttribute | 0x08);
  s.console().DimText();
  DrawFrame(s.console(), 10, 5, 6, 20);
  EXPECT_FALSE(IsBright(s.Shown(), 10, 5));
}

TEST(DrawFrame, AnEdgeBeyondColumnOrRow255StopsWithRuntimeError201) {
  struct Case {
    int x, y, h, w;
    bool stops;
  };
  // The limit applies to x + w and y + h, the window's far edges. 200 + 56 and 250 + 6 reach 256
  // and stop; 200 + 55 reaches exactly 255 and does not.
  for (const Case& c : {Case{200, 1, 1, 56, true}, Case{1, 250, 6, 1, true}, Case{200, 200, 55, 55, false}}) {
    Scenario s;
    s.StartConsoleOnly();
    s.Call([&] { DrawFrame(s.console(), c.x, c.y, c.h, c.w); });
    ASSERT_EQ(s.Stop.has_value(), c.stops) << c.x << "," << c.y << "," << c.h << "," << c.w;
    if (c.stops) {
      EXPECT_EQ(s.Stop->Status, 201);
      EXPECT_TRUE(s.Stop->Message.starts_with("Runtime error 201 at ")) << s.Stop->Message;
    }
  }
}

TEST(WaitWithSpinner, AKeyAlreadyWaitingStillSeesOneFullTurnThenTheScreenIsBlank) {
  Scenario s;
  s.StartConsoleOnly();
  s.console().SetWindow(10, 10, 20, 12);  // the spinner stands on the whole screen whatever the window
  s.console().PutText("page");
  s.Enter();
  s.Call([&] { WaitWithSpinner(s.console()); });
  EXPECT_EQ(s.Device.SpinnerTrail, "|/-\\");
  // Enter was already waiting before the call, yet all four spinner frames were shown and 400
  // milliseconds were slept in all.
  EXPECT_EQ(s.Keys.SleptMilliseconds, 400u);
  EXPECT_TRUE(ScreenIsBlank(s.Shown()));
  // Afterwards the window is the whole 80 by 25 screen with the cursor home, whatever window was
  // set before.
  EXPECT_EQ(s.Shown().Active, (Window{1, 1, 80, 25}));
  EXPECT_EQ(s.Shown().CursorColumn, 1);
  EXPECT_EQ(s.Shown().CursorRow, 1);
  EXPECT_FALSE(s.console().KeyWaiting());
}

TEST(WaitWithSpinner, KeepsTurningInWholeCyclesUntilAKeyComes) {
  Scenario s;
  s.StartConsoleOnly();
  s.Call([&] { WaitWithSpinner(s.console()); });
  // With no key scripted, the wait only ends when the script runs out. So the trail must repeat
  // the four frames in order through more than two turns.
  ASSERT_TRUE(s.ScriptRanOut);
  const std::string& trail = s.Device.SpinnerTrail;
  ASSERT_GT(trail.size(), 8u);
  for (size_t i = 0; i < trail.size(); ++i) ASSERT_EQ(trail[i], "|/-\\"[i % 4]) << "pause " << i;
}

// An arrow that ends a page must not reach the menu behind it as a letter.
TEST(WaitWithSpinner, AnExtendedKeyIsUsedUpWhole) {
  Scenario s;
  s.StartConsoleOnly();
  s.Down().Type("x");
  s.Call([&] { WaitWithSpinner(s.console()); });
  EXPECT_TRUE(ScreenIsBlank(s.Shown()));
  // Only the 'x' typed after Down is left, so both parts of Down were read.
  ASSERT_TRUE(s.console().KeyWaiting());
  EXPECT_EQ(s.console().NextKey(), Key::Char('x'));
}

}  // namespace
