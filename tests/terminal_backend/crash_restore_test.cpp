#include "terminal_backend/crash_restore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace {

// What the handler that was there before (a sanitizer's, say) is told when
// the fault reaches it after the restore.
int ReportFd = -1;

void OnFaultAfterRestore(int, siginfo_t* info, void*) {
  const uintptr_t report[2] = {static_cast<uintptr_t>(info->si_code), reinterpret_cast<uintptr_t>(info->si_addr)};
  [[maybe_unused]] const ssize_t written = write(ReportFd, report, sizeof report);
  _exit(0);
}

// Runs the fault in a child with the crash restore armed over a handler of
// its own; gives the restore's output, and the code and address the earlier
// handler saw.
struct FaultOutcome {
  std::string Restored;
  uintptr_t Code = 0;
  uintptr_t Address = 0;
  int Status = 0;
};

FaultOutcome RunFault(void (*fault)()) {
  int output[2], reports[2];
  if (pipe(output) != 0 || pipe(reports) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    ReportFd = reports[1];
    struct sigaction before {};
    before.sa_sigaction = OnFaultAfterRestore;
    before.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigaction(SIGSEGV, &before, nullptr);
    ArmCrashRestore(termios{}, "restored");
    fault();
    _exit(3);
  }
  close(output[1]);
  close(reports[1]);
  FaultOutcome outcome;
  char bytes[64];
  for (ssize_t got; (got = read(output[0], bytes, sizeof bytes)) > 0;) outcome.Restored.append(bytes, got);
  uintptr_t report[2] = {};
  if (read(reports[0], report, sizeof report) == sizeof report) {
    outcome.Code = report[0];
    outcome.Address = report[1];
  }
  close(output[0]);
  close(reports[0]);
  waitpid(pid, &outcome.Status, 0);
  return outcome;
}

volatile int* const Unmapped = reinterpret_cast<volatile int*>(uintptr_t{16});

// Without end on purpose: the stack overflows.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
[[gnu::noinline]] int Recurse(int depth) {
  volatile char frame[512] = {};
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}
#pragma GCC diagnostic pop

TEST(CrashRestore, AFaultReachesTheEarlierHandlerAsTheProcessorRaisedItAfterTheRestore) {
  const FaultOutcome outcome = RunFault([] { *Unmapped = 1; });
  EXPECT_EQ(outcome.Restored, "restored");
  EXPECT_EQ(outcome.Code, static_cast<uintptr_t>(SEGV_MAPERR)) << "a fault raised again by the program, not the processor";
  EXPECT_EQ(outcome.Address, uintptr_t{16});
}

TEST(CrashRestore, AStackOverflowStillRestoresTheTerminal) {
  const FaultOutcome outcome = RunFault([] { Recurse(0); });
  EXPECT_EQ(outcome.Restored, "restored");
  EXPECT_GT(outcome.Code, 0u);
}

// A sanitizer ends the process with a report and an exit of its own; the
// terminal comes back all the same, so the report can be read.
TEST(CrashRestore, ASanitizerReportRestoresTheTerminal) {
#ifdef SORTBENCH_SANITIZED
  const FaultOutcome outcome = RunFault([] {
    volatile char* past = new char[1];
    past[1] = 1;
  });
  EXPECT_EQ(outcome.Restored, "restored");
  EXPECT_TRUE(WIFEXITED(outcome.Status)) << outcome.Status;
  EXPECT_NE(WEXITSTATUS(outcome.Status), 3) << "the sanitizer did not end it";
#else
  GTEST_SKIP() << "a build without sanitizers";
#endif
}

}  // namespace
