// Ends that come while the program is stopped by job control, under a
// shell as a user has it: a pasted Ctrl+C, keys and Ctrl+Z leave the keys
// queued when the job stops, and a signal or a closed terminal has to end
// it from there.
#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "sortbench_session.h"

namespace {

// The process whose parent is the given one; 0 when there is none.
pid_t ChildOf(pid_t parent) {
  DIR* processes = opendir("/proc");
  if (processes == nullptr) return 0;
  pid_t child = 0;
  while (const dirent* entry = readdir(processes)) {
    const pid_t pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // pid (name) state ppid ...; the name may hold blanks, not the closing ')'.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent) child = pid;
  }
  closedir(processes);
  return child;
}

// Whatever a failed case leaves behind must not spin on after the test.
struct KillOnExit {
  pid_t Pid;
  ~KillOnExit() {
    if (kill(Pid, SIGKILL) == 0) waitpid(Pid, nullptr, WNOHANG);
  }
};

const std::string PastedKeys = "\x03" + std::string(300, 'x') + "\x1a";

class SuspendedEnds : public SortbenchSession {
 protected:
  // An interactive shell with job control; the program runs as its job.
  // Gives the program's process id.
  pid_t StartUnderAShell() {
    terminal.Start({"/bin/bash", "--norc", "--noprofile", "-i"}, {{"PS1", "$ "}});
    EXPECT_TRUE(terminal.WaitUntil([&] { return terminal.Row(1).starts_with("$ "); }));
    terminal.Send("before=$(stty -g); clear\r");
    EXPECT_TRUE(terminal.WaitUntil([&] { return terminal.Row(1) == "$ " + std::string(78, ' '); }));
    terminal.Send(std::string(SORTBENCH_BINARY) + "\r");
    EXPECT_TRUE(MainMenuShown()) << terminal.ScreenDump();
    return ChildOf(terminal.Pid());
  }

  // The paste stops the job in the middle of throwing its keys away.
  void PasteBreakKeysAndCtrlZ() {
    terminal.Send(PastedKeys);
    Expect([&] { return terminal.ScreenDump().find("Stopped") != std::string::npos; }, "the shell's job notice");
  }

  // The program's wait status once it has ended, with this process its
  // subreaper; each turn of the wait first sends it `meanwhile` (0: nothing).
  // The shell reaps it instead if it ends before the shell has died, and
  // then its status is lost: none. Fails when the program outlives the wait.
  std::optional<int> WaitForTheEnd(pid_t program, int meanwhile = 0) {
    // Unlike its number, the handle cannot come to name another process.
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, program, 0));
    EXPECT_GE(handle, 0) << "pidfd_open";
    int status = 0;
    bool reapedHere = false;
    bool ended = false;
    // The terminal is closed: nothing to pump, and the turns can be short.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
      const bool alive = syscall(SYS_pidfd_send_signal, handle, meanwhile, nullptr, 0) == 0;
      reapedHere = waitpid(program, &status, WNOHANG) == program;
      ended = reapedHere || !alive;
      if (!ended) usleep(200);
    }
    close(handle);
    EXPECT_TRUE(ended) << "the program outlived its terminal";
    if (!reapedHere) return std::nullopt;
    return status;
  }
};

struct SignalWhileStopped {
  int Signal;
  int Status;
};

class SignalWhileStoppedEnds : public SuspendedEnds, public ::testing::WithParamInterface<SignalWhileStopped> {};

TEST_P(SignalWhileStoppedEnds, ThenFgEndsWith128PlusTheSignalAndTheModesFromBefore) {
  const pid_t program = StartUnderAShell();
  ASSERT_GT(program, 0);
  KillOnExit guard{program};
  PasteBreakKeysAndCtrlZ();
  // Stopped, the program gets the signal only when fg continues it.
  kill(program, GetParam().Signal);
  terminal.Send("fg\r");
  // The shell's own input must not reach a program that is still there.
  Expect([&] { return kill(program, 0) != 0; }, "the program's end");
  terminal.Send("echo \"status=$? modes=$([ \"$(stty -g)\" = \"$before\" ] && echo kept || echo changed)\"\r");
  const std::string expected = "status=" + std::to_string(GetParam().Status) + " modes=kept";
  Expect([&] { return terminal.ScreenDump().find(expected) != std::string::npos; }, expected.c_str());
  EXPECT_FALSE(terminal.AltScreen());
  EXPECT_TRUE(terminal.CursorVisible());
  terminal.Send("exit\r");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileStoppedEnds,
                         ::testing::Values(SignalWhileStopped{SIGTERM, 128 + SIGTERM},
                                           SignalWhileStopped{SIGHUP, 128 + SIGHUP}),
                         [](const auto& info) { return info.param.Signal == SIGTERM ? "Term" : "Hangup"; });

// A wrapper (a script, `make run`) is stopped with the program, so the
// shell gets its prompt back and fg brings both back.
TEST_F(SuspendedEnds, CtrlZUnderAWrapperHandsTheShellItsPromptAndFgResumes) {
  terminal.Start({"/bin/bash", "--norc", "--noprofile", "-i"}, {{"PS1", "$ "}});
  ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.Row(1).starts_with("$ "); }));
  terminal.Send("clear; sh -c '" + std::string(SORTBENCH_BINARY) + "; echo wrapper-ended-$?'\r");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("\x1a");
  Expect([&] { return terminal.ScreenDump().find("Stopped") != std::string::npos; }, "the shell's job notice");
  terminal.Send("fg\r");
  ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
  terminal.Send("\x1b");
  Expect([&] { return terminal.ScreenDump().find("wrapper-ended-0") != std::string::npos; }, "the wrapper's end");
  terminal.Send("exit\r");
}

// Closing the terminal hangs the shell up, and the shell sends its stopped
// job SIGHUP, SIGCONT, SIGTERM and SIGCONT, in that order, and dies. On a
// loaded machine the program may run between the SIGCONT and the SIGTERM;
// it ends for the SIGHUP all the same.
TEST_F(SuspendedEnds, ClosingTheTerminalWhileStoppedEndsTheProgram) {
  // The shell dies with its terminal; the program is handed to this process
  // then, so that its end can be seen.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t program = StartUnderAShell();
  ASSERT_GT(program, 0);
  KillOnExit guard{program};
  PasteBreakKeysAndCtrlZ();
  terminal.Hangup();
  if (const std::optional<int> status = WaitForTheEnd(program)) {
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGHUP) << "wait status " << *status;
  }
}

// The shell's SIGTERM comes late, after the program has begun to end for the
// SIGHUP: sent again and again from the shell's death to the program's end,
// it neither changes the status nor kills the program.
TEST_F(SuspendedEnds, ASigtermAfterTheTerminalClosedChangesNothing) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t program = StartUnderAShell();
  ASSERT_GT(program, 0);
  KillOnExit guard{program};
  PasteBreakKeysAndCtrlZ();
  terminal.Hangup();
  // Its signals are sent once the shell has died; the terminal reaps it later.
  ASSERT_TRUE(terminal.WaitUntil([&] {
    siginfo_t shell{};
    return waitid(P_PID, terminal.Pid(), &shell, WEXITED | WNOHANG | WNOWAIT) == 0 && shell.si_pid == terminal.Pid();
  })) << "the shell outlived its terminal";
  if (const std::optional<int> status = WaitForTheEnd(program, SIGTERM)) {
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGHUP) << "wait status " << *status;
  }
}

}  // namespace
