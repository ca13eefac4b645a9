// Every way the program can end, and the terminal after each.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "sortbench_session.h"

namespace {

using ProgramEnds = SortbenchSession;

// status is the exit status, or -(signal) for the faults, which restore the
// terminal and then die of the signal.
struct SignalCase {
  int signal_number;
  int status;
  friend void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << strsignal(c.signal_number) << " gives " << c.status;
  }
};

SignalCase Ends(int signal_number) { return {signal_number, 128 + signal_number}; }
SignalCase DiesOf(int signal_number) { return {signal_number, -signal_number}; }

class SignalEnds : public SortbenchSession, public ::testing::WithParamInterface<SignalCase> {};

// Runs the program with standard input and output each either a terminal
// or /dev/null; gives the exit status and what it wrote to standard error.
std::pair<int, std::string> RunDetached(bool input_is_terminal, bool output_is_terminal) {
  int error_pipe[2], master, slave;
  if (pipe(error_pipe) != 0 || openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {-1, ""};
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    const int null = open("/dev/null", O_RDWR);
    dup2(input_is_terminal ? slave : null, 0);
    dup2(output_is_terminal ? slave : null, 1);
    dup2(error_pipe[1], 2);
    close(error_pipe[0]);
    execl(SORTBENCH_BINARY, SORTBENCH_BINARY, nullptr);
    _exit(127);
  }
  close(error_pipe[1]);
  close(slave);
  std::string error;
  char buffer[512];
  for (ssize_t got; (got = read(error_pipe[0], buffer, sizeof buffer)) > 0;) error.append(buffer, got);
  close(error_pipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, error};
}

int CountLines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(ProgramEnds, EscThroughVegeEndsWithStatus0) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("\x1b");
  Expect([&] { return terminal.Text(12, 38, 4) == "Vége"; }, "the closing page");
  EXPECT_EQ(ExitStatus(), 0);
  ExpectTerminalRestored();
}

TEST_F(ProgramEnds, CtrlCShowsCaretCAndEndsWith255) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("\x03");
  EXPECT_EQ(ExitStatus(), 255);
  ExpectTerminalRestored();
  const auto [column, row] = terminal.Cursor();
  EXPECT_EQ(column, 1);
  EXPECT_EQ(terminal.Text(row - 1, 1, 3), "^C ") << "\"^C\" where the user sees it:\n" << terminal.ScreenDump();
}

TEST_P(SignalEnds, SignalFromOutsideRestoresTheTerminal) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Signal(GetParam().signal_number);
  EXPECT_EQ(ExitStatus(), GetParam().status);
  ExpectTerminalRestored();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnds,
                         ::testing::Values(SignalCase{SIGINT, 255}, Ends(SIGTERM), Ends(SIGHUP), Ends(SIGQUIT),
                                           Ends(SIGUSR1), Ends(SIGUSR2), Ends(SIGALRM), Ends(SIGPIPE), Ends(SIGXCPU),
                                           Ends(SIGXFSZ), Ends(SIGVTALRM), Ends(SIGPROF), Ends(SIGPWR),
                                           Ends(SIGSTKFLT), Ends(SIGIO), Ends(SIGRTMIN), Ends(SIGRTMAX),
                                           DiesOf(SIGSYS), DiesOf(SIGTRAP), DiesOf(SIGABRT)),
                         [](const auto& info) {
                           const char* name = sigabbrev_np(info.param.signal_number);  // none for real-time ones
                           return std::string(name != nullptr ? name : "RT") + std::to_string(info.param.signal_number);
                         });

TEST_F(ProgramEnds, AFaultStillRestoresTheTerminal) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Signal(SIGSEGV);
  // Under a sanitizer its report ends the program with a status of its
  // own; either way the program ends, and does not run on after the fault.
  const int status = ExitStatus();
  EXPECT_NE(status, 0);
  EXPECT_NE(status, -1000) << "still running after the fault";
  ExpectTerminalRestored();
}

TEST_F(ProgramEnds, SignalDuringTheSpinnerRestoresTheTerminal) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("FA");
  Expect([&] { return SpinnerTurning(); }, "the spinner");
  terminal.Signal(SIGTERM);
  EXPECT_EQ(ExitStatus(), 128 + SIGTERM);
  ExpectTerminalRestored();
}

TEST_F(ProgramEnds, ResizeBelow80x24ShowsANoticeAndBackRestoresTheScreen) {
  // No Esc delay: the blind Esc is taken as soon as it is read, while the notice shows.
  Start({{"ESCDELAY", "0"}});
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("\x1b[B");
  Expect([&] { return terminal.Bold(12, 7); }, "the highlight on the second item");
  const std::string before = terminal.ScreenDump();
  terminal.Resize(60, 20);
  Expect([&] { return terminal.ScreenDump().find("80x24") != std::string::npos &&
                      terminal.ScreenDump().find("60x20") != std::string::npos; },
         "a notice of the size needed");
  // Typed blind: neither key may act on the hidden menu. They show nothing,
  // so what tells that the program has read them is its read count.
  const size_t read_before = terminal.ProgramBytesRead();
  terminal.Send("\x1b[B\x1b");
  Expect([&] { return terminal.ProgramBytesRead() >= read_before + 4; }, "the blind keys read");
  terminal.Resize(80, 25);
  Expect([&] { return terminal.ScreenDump() == before && terminal.Bold(12, 7); }, "the very screen from before");
  // A later Down shows where the highlight stood: the third item is next
  // only if the blind Down did nothing, and the blind Esc would have ended the menu.
  terminal.Send("\x1b[B");
  Expect([&] { return terminal.Bold(12, 8); }, "the highlight on the third item");
  EXPECT_FALSE(terminal.Bold(12, 7) || terminal.Bold(12, 9)) << terminal.ScreenDump();
  terminal.Send("\x1b");
  EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(ProgramEnds, CtrlZSuspendsAndFgBringsTheScreenBack) {
  // A shell with job control, as a user would have.
  terminal.Start({"/bin/bash", "--norc", "--noprofile", "-i"}, {{"PS1", "$ "}});
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Row(1).starts_with("$ "); }));
  terminal.Send(std::string(SORTBENCH_BINARY) + "\r");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  const std::string menu = terminal.ScreenDump();
  terminal.Send("\x1a");
  Expect([&] { return terminal.ScreenDump().find("Stopped") != std::string::npos; }, "the shell's job notice");
  EXPECT_FALSE(terminal.AltScreen());
  EXPECT_TRUE(terminal.CursorVisible());
  terminal.Send("fg\r");
  Expect([&] { return terminal.ScreenDump() == menu; }, ("the menu back as it was:\n" + menu).c_str());
  terminal.Send("\x1b");
  Expect([&] { return !terminal.AltScreen(); }, "the end");
  terminal.Send("echo \"status=$?\"\r");
  Expect([&] { return terminal.ScreenDump().find("status=0") != std::string::npos; }, "the end with status 0");
  terminal.Send("exit\r");
}

// Started as a session's leader, as `xterm -e` and `setsid` start it, the
// program's process group is orphaned and the kernel drops a stop for it:
// Ctrl+Z and SIGTSTP leave the screen alone rather than step out of it and
// back for nothing, handing the keys typed meanwhile to the terminal's own
// modes.
TEST_F(ProgramEnds, WithoutJobControlCtrlZAndSigtstpLeaveTheScreenAlone) {
  Start();
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Signal(SIGTSTP);
  terminal.Send("\x1a\x1b[B");
  Expect([&] { return terminal.Bold(12, 7); }, "the highlight on the second item");
  EXPECT_EQ(terminal.AltScreenLeft(), 0) << "left the screen for a stop that cannot come";
  terminal.Send("\x1b");
  EXPECT_EQ(ExitStatus(), 0);
}

TEST(NoTerminal, StandardInputOrOutputNotATerminalGivesOneLineAndStatus1) {
  for (auto [input, output] : {std::pair{false, false}, {false, true}, {true, false}}) {
    const auto [status, error] = RunDetached(input, output);
    EXPECT_EQ(status, 1) << "input a terminal: " << input << ", output a terminal: " << output;
    EXPECT_EQ(CountLines(error), 1) << error;
  }
}

TEST_F(ProgramEnds, UnknownOrMissingTermGivesOneLineAndStatus1) {
  for (const char* term : {"no-such-terminal", ""}) {
    PtyTerminal own;
    own.Start({SORTBENCH_BINARY}, {{"TERM", term}});
    const auto status = own.WaitExit(std::chrono::milliseconds(5000));
    ASSERT_TRUE(status.has_value()) << "TERM=" << term;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "TERM=" << term;
    const std::string screen = own.ScreenDump();
    EXPECT_FALSE(own.Row(1).starts_with(" ")) << screen;
    EXPECT_EQ(own.Row(2), std::string(80, ' ')) << "one line only:\n" << screen;
    EXPECT_FALSE(own.AltScreen());
  }
}

}  // namespace
