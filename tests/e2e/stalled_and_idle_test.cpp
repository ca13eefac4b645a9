// The backend under conditions a user meets without noticing: a reader of
// the terminal that stops taking output, and signals that come while the
// program waits for a key.
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sortbench_session.h"

namespace {

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Blocked in write(): what a stalled reader does to a program that has more to say.
bool BlockedInWrite(pid_t pid) { return ProcFile(pid, "syscall").starts_with("1 "); }

// User and system time in clock ticks.
long CpuTicks(pid_t pid) {
  const std::string stat = ProcFile(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 15; ++i) {
    fields >> field;
    if (i == 14) user = std::stol(field);
    if (i == 15) system = std::stol(field);
  }
  return user + system;
}

// Burns this thread's CPU for the given time: a span measured in the same
// coin as the program's, whatever the load on the machine.
void SpendCpu(long milliseconds) {
  timespec start{}, now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  do {
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  } while ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1'000'000 < milliseconds);
}

struct EndingSignal {
  int Signal;
  int Status;
  friend void PrintTo(const EndingSignal& e, std::ostream* os) { *os << strsignal(e.Signal); }
};

class StalledReader : public SortbenchSession, public ::testing::WithParamInterface<EndingSignal> {};

// SIGINT is the break key: it ends the program with 255 here too.
TEST_P(StalledReader, AnEndingSignalEndsTheProgramWhileItsWriteIsBlocked) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  terminal.Send("E");
  Expect([&] { return SpinnerTurning(); }, "the comparison page");
  // From here nothing is read: every SIGWINCH asks for the whole page again
  // until the terminal takes no more.
  const pid_t pid = terminal.Pid();
  for (int i = 0; i < 100'000 && !BlockedInWrite(pid); ++i) {
    kill(pid, SIGWINCH);
    usleep(1000);
  }
  ASSERT_TRUE(BlockedInWrite(pid)) << "the output never filled the terminal";
  kill(pid, GetParam().Signal);
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 5000 && !(ended = waitpid(pid, &status, WNOHANG) == pid); ++i) usleep(1000);
  ASSERT_TRUE(ended) << "still running 5 s after the signal";
  ASSERT_TRUE(WIFEXITED(status)) << "killed: " << status;
  EXPECT_EQ(WEXITSTATUS(status), GetParam().Status);
  const termios after = terminal.Modes();
  EXPECT_NE(after.c_lflag & ICANON, 0u) << "the terminal's modes are restored";
  EXPECT_NE(after.c_lflag & ECHO, 0u);
}

INSTANTIATE_TEST_SUITE_P(Signals, StalledReader,
                         ::testing::Values(EndingSignal{SIGTERM, 128 + SIGTERM}, EndingSignal{SIGINT, 255}),
                         [](const auto& info) { return info.param.Signal == SIGTERM ? "Term" : "Interrupt"; });

using LongPause = SortbenchSession;

// A pause is cut short by a signal that ends the program, not waited out:
// the program's pauses are short, so the stand-in pauses for a minute.
TEST_F(LongPause, EndsAtATerminatingSignal) {
  terminal.Start({LONG_PAUSE_SCREEN});
  Expect([&] { return terminal.Text(1, 1, 7) == "pausing"; }, "the pause");
  terminal.Signal(SIGTERM);
  // Far less than the minute, far more than a loaded machine needs.
  const std::optional<int> status = terminal.WaitExit(std::chrono::seconds(20));
  ASSERT_TRUE(status.has_value()) << "still pausing";
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
}

struct IdleSignal {
  const char* Name;
  void (*Send)(PtyTerminal& terminal);
  friend void PrintTo(const IdleSignal& s, std::ostream* os) { *os << s.Name; }
};

class IdleAfterSignal : public SortbenchSession, public ::testing::WithParamInterface<IdleSignal> {};

TEST_P(IdleAfterSignal, WaitingForAKeyCostsNoCpuAgain) {
  Start();
  ASSERT_TRUE(MainMenuShown());
  GetParam().Send(terminal);
  // The menu comes back (after a resize, at the new size), then nothing
  // more happens until a key.
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Pump(std::chrono::milliseconds(50));
  const long before = CpuTicks(terminal.Pid());
  SpendCpu(400);
  const long spent = CpuTicks(terminal.Pid()) - before;
  EXPECT_LE(spent, 5) << "clock ticks of CPU while the test spent 40 on its own";
  terminal.Send("\x1b");
  EXPECT_EQ(ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, IdleAfterSignal,
    ::testing::Values(IdleSignal{"Resize", [](PtyTerminal& t) { t.Resize(100, 30); }},
                      IdleSignal{"Sigwinch", [](PtyTerminal& t) { t.Signal(SIGWINCH); }},
                      IdleSignal{"Sigcont", [](PtyTerminal& t) { t.Signal(SIGCONT); }},
                      IdleSignal{"Sigtstp", [](PtyTerminal& t) { t.Signal(SIGTSTP); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
