#include "terminal_backend/crash_restore.h"

#include <unistd.h>

#ifdef SORTBENCH_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <csignal>
#include <iterator>

namespace {

// Faults of the program's own making, after which it cannot or should not
// run on to its next break check: returning from SIGSEGV, SIGBUS, SIGFPE or
// SIGILL runs the faulting instruction again, abort() never returns, SIGSYS
// says a system call was refused and SIGTRAP comes from a trap instruction
// put there to stop the program. The terminal is restored here, in the
// handler, and the process dies of the signal, which the shell reports as
// 128 + n as well.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
struct sigaction PreviousActions[std::size(CrashSignals)];

// A stack overflow leaves no stack to run the handler on.
alignas(16) char AlternateStack[64 * 1024];

// Filled before the handlers are installed; the handler only reads them.
termios FoundModes;
char LeaveSequence[256];
size_t LeaveLength = 0;

// A fault the processor raised on an instruction, which runs again once the
// handler returns: then under the previous action, with its real address
// for a debugger, a core dump or a sanitizer's report.
bool FaultComesBack(int signalNumber, const siginfo_t* info) {
  const bool hardware = signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGFPE || signalNumber == SIGILL;
  return hardware && info->si_code > 0;
}

void RestoreTerminal() {
  tcsetattr(STDIN_FILENO, TCSANOW, &FoundModes);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, LeaveSequence, LeaveLength);
}

void OnCrash(int signalNumber, siginfo_t* info, void*) {
  RestoreTerminal();
  // The signal goes on to whoever had it before (a sanitizer's report, or
  // the default death), once this handler returns.
  for (size_t i = 0; i < std::size(CrashSignals); ++i)
    if (CrashSignals[i] == signalNumber) sigaction(signalNumber, &PreviousActions[i], nullptr);
  // Sent, not raised by an instruction: it has to be sent again.
  if (!FaultComesBack(signalNumber, info)) raise(signalNumber);
}

}  // namespace

void ArmCrashRestore(const termios& found, std::string_view leaveSequence) {
  FoundModes = found;
  LeaveLength = std::min(leaveSequence.size(), sizeof LeaveSequence);
  std::copy_n(leaveSequence.begin(), LeaveLength, LeaveSequence);
  stack_t stack{};
  stack.ss_sp = AlternateStack;
  stack.ss_size = sizeof AlternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(CrashSignals); ++i) sigaction(CrashSignals[i], &action, &PreviousActions[i]);
#ifdef SORTBENCH_SANITIZED
  // A sanitizer's report ends the process with an exit of its own, no signal.
  __sanitizer_set_death_callback(RestoreTerminal);
#endif
}

void DisarmCrashRestore() {
  for (size_t i = 0; i < std::size(CrashSignals); ++i) sigaction(CrashSignals[i], &PreviousActions[i], nullptr);
#ifdef SORTBENCH_SANITIZED
  __sanitizer_set_death_callback(nullptr);
#endif
}
