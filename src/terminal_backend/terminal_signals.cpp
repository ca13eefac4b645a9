#include "terminal_backend/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <vector>

#include "runtime/break_flags.h"

namespace {

// What the handlers set and read: global, since a handler takes no object.
int WakePipe[2] = {-1, -1};
volatile std::sig_atomic_t SuspendRequested = 0;
volatile std::sig_atomic_t ResizeRequested = 0;
volatile std::sig_atomic_t Continued = 0;

// Every signal whose default action ends the process and that leaves the
// program able to go on is answered like SIGTERM: the handler only asks for
// the stop, which the next break check makes, so the terminal is restored
// by the one path every end takes, never in the middle of a frame,
// and the status is 128 + n. That holds for SIGXCPU and SIGXFSZ too: a limit
// was reached, and a write past the file size limit fails with EFBIG once
// the signal is caught. Faults after which the program cannot or should not
// go on (SIGSEGV, SIGSYS, SIGTRAP and the like) are the crash restore's.
constexpr int EndingSignals[] = {SIGHUP,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2, SIGALRM, SIGPIPE,
                                 SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPWR,  SIGSTKFLT, SIGIO};
// The break key's SIGINT, job control and resizes, each with a meaning of its own.
constexpr int InteractiveSignals[] = {SIGINT, SIGTSTP, SIGWINCH, SIGCONT};

// The real-time signals end the process too; their range is known only at run time.
std::vector<int> HandledSignals() {
  std::vector<int> signals(std::begin(InteractiveSignals), std::end(InteractiveSignals));
  signals.insert(signals.end(), std::begin(EndingSignals), std::end(EndingSignals));
  for (int n = SIGRTMIN; n <= SIGRTMAX; ++n) signals.push_back(n);
  return signals;
}

struct sigaction PreviousActions[NSIG];

void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  switch (signalNumber) {
    case SIGINT: RaiseBreak(); break;
    case SIGTSTP: SuspendRequested = 1; break;
    case SIGWINCH: ResizeRequested = 1; break;
    case SIGCONT: Continued = 1; break;
    default: RequestSignalStop(signalNumber);
  }
  // A full pipe already holds a wake-up; losing this byte loses nothing.
  [[maybe_unused]] const ssize_t written = write(WakePipe[1], "", 1);
  errno = savedErrno;
}

bool Take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

bool InstallTerminalSignals() {
  if (pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // One handler at a time: signals that come together are taken in the
  // kernel's order (SIGHUP before SIGTERM), each handler to its end, so the
  // first to ask for the stop is the one whose request stands.
  sigemptyset(&action.sa_mask);
  for (int n : HandledSignals()) sigaddset(&action.sa_mask, n);
  // Restarting keeps a frame's write whole; poll() is woken by the pipe.
  // A signal that ends the program, the break key's SIGINT among them, cuts
  // a write short instead: with the terminal's reader stalled, a restarted
  // write would never return.
  for (int n : HandledSignals()) {
    const bool ends = n == SIGINT || std::ranges::find(InteractiveSignals, n) == std::end(InteractiveSignals);
    action.sa_flags = ends ? 0 : SA_RESTART;
    sigaction(n, &action, &PreviousActions[n]);
  }
  return true;
}

void RestoreTerminalSignals() {
  for (int n : HandledSignals()) sigaction(n, &PreviousActions[n], nullptr);
  for (int& fd : WakePipe) {
    close(fd);
    fd = -1;
  }
  SuspendRequested = 0;
  ResizeRequested = 0;
  Continued = 0;
}

void HoldEndingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  for (int n : EndingSignals) sigaddset(&ending, n);
  for (int n = SIGRTMIN; n <= SIGRTMAX; ++n) sigaddset(&ending, n);
  sigprocmask(SIG_BLOCK, &ending, nullptr);
}

int SignalWakeFd() { return WakePipe[0]; }

void DrainSignalWake() {
  char bytes[64];
  while (read(WakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

bool TakeSuspendRequest() { return Take(SuspendRequested); }
bool TakeResizeRequest() { return Take(ResizeRequested); }
bool TakeContinued() { return Take(Continued); }

bool JobControlCanStop() { return getsid(0) != getpid(); }

void StopForJobControl() {
  sigset_t tstp, previousMask;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_BLOCK, &tstp, &previousMask);
  struct sigaction stopAction {};
  stopAction.sa_handler = SIG_DFL;
  sigemptyset(&stopAction.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stopAction, &ours);
  // The whole group, so that a wrapping shell script stops too and the
  // interactive shell sees the job stopped. Ours stays pending until the
  // unblock, where a SIGTSTP from outside that came meanwhile merges with
  // it: the program stops once.
  kill(0, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}
