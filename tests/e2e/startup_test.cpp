/*
 * Checks, without the program, that a shell command run under the pseudo-terminal shows its output
 * on screen.
 */
#include <gtest/gtest.h>

#include "pty_terminal.h"

TEST(PtySmoke, ProgramStartsAndWrites) {
  PtyTerminal terminal;
  terminal.Start({"/bin/sh", "-c", "printf 'hello'"});
  // printf adds no newline, so the text is expected at the very start of the first row.
  EXPECT_TRUE(terminal.WaitForText(1, 1, "hello")) << terminal.ScreenDump();
  ASSERT_TRUE(terminal.WaitExit().has_value());
}
