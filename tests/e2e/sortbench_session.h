#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstring>
#include <string>
#include <vector>

#include "pty_terminal.h"

// The program under an 80x25 pseudo-terminal, with the screens it shows.
class SortbenchSession : public ::testing::Test {
 protected:
  void Start(const std::map<std::string, std::string>& environment = {}) {
    modes_before_ = terminal.Modes();
    terminal.Start({SORTBENCH_BINARY}, environment);
  }

  // The same with arguments after the program's name.
  void StartWithArguments(std::vector<std::string> arguments) {
    modes_before_ = terminal.Modes();
    arguments.insert(arguments.begin(), SORTBENCH_BINARY);
    terminal.Start(arguments);
  }

  // The whole box is there once the cursor has come to rest on its corner,
  // the last thing an update does.
  bool MainMenuShown() {
    return terminal.WaitUntil([&] {
      return terminal.Text(5, 17, 6) == "Főmenü" && terminal.Text(11, 11, 4) == "Vége" &&
             terminal.Cursor() == std::pair{10, 5};
    });
  }

  // A menu opened from the main menu, known by the title on its top edge:
  // the box is as wide as its longest item, so the title stands wherever
  // that width centres it. The box is whole once the cursor has come to
  // rest on its corner.
  bool MenuShown(const std::string& title) {
    return terminal.Row(5).find(title) != std::string::npos && terminal.Cursor() == std::pair{10, 5};
  }

  bool SpinnerTurning() {
    const char32_t c = terminal.Char(40, 24);
    return c == U'|' || c == U'/' || c == U'-' || c == U'\\';
  }

  // Fails with the screen when the condition does not come about in time.
  void Expect(const std::function<bool()>& condition, const char* what) {
    ASSERT_TRUE(terminal.WaitUntil(condition)) << what << "; the screen:\n" << terminal.ScreenDump();
  }

  // From the main menu: a random fill, its page left with Enter and the
  // filling menu with Esc, back at the main menu.
  void FillRandomlyAndReturn() {
    terminal.Send("Fl");
    Expect([&] { return terminal.Row(1).find("Föltöltés véletlenekkel") != std::string::npos && SpinnerTurning(); },
           "the random fill");
    terminal.Send("\r");
    Expect([&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu again");
    terminal.Send("\x1b");
    ASSERT_TRUE(MainMenuShown());
  }

  // The exit status, or -(signal) when the program was killed by one.
  int ExitStatus() {
    const auto status = terminal.WaitExit(std::chrono::milliseconds(5000));
    if (!status) return -1000;
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
  }

  // Esc in the main menu ends the program with status 0, the terminal as
  // it was found.
  void EndFromTheMainMenu() {
    ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
    terminal.Send("\x1b");
    EXPECT_EQ(ExitStatus(), 0);
    ExpectTerminalRestored();
  }

  // After any end the terminal must be as it was found.
  void ExpectTerminalRestored() {
    const termios after = terminal.Modes();
    EXPECT_EQ(after.c_iflag, modes_before_.c_iflag);
    EXPECT_EQ(after.c_oflag, modes_before_.c_oflag);
    EXPECT_EQ(after.c_cflag, modes_before_.c_cflag);
    EXPECT_EQ(after.c_lflag, modes_before_.c_lflag);
    EXPECT_EQ(0, std::memcmp(after.c_cc, modes_before_.c_cc, sizeof after.c_cc));
    EXPECT_TRUE(terminal.CursorVisible());
    EXPECT_FALSE(terminal.AltScreen()) << "the program's screen left";
  }

  PtyTerminal terminal;

 private:
  termios modes_before_{};
};
