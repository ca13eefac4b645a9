/*
 * Handles interrupt, termination, hang-up, quit, suspend, resize and continue with one handler.
 * The handler records each signal as a request and writes a byte to a non-blocking pipe, so that a
 * poll on the read end wakes. The program takes each flag with a Take call, which clears it, and
 * drains the pipe. Installing comes first; restoring puts back the earlier actions and closes the
 * pipe.
 */
#include "terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "console/break_flags.h"

namespace {

int WakePipe[2] = {-1, -1};
volatile std::sig_atomic_t SuspendRequested = 0;
volatile std::sig_atomic_t ResizeRequested = 0;
volatile std::sig_atomic_t Continued = 0;

constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH, SIGCONT};
// One saved action per handled signal, at the same index, for restoring.
struct sigaction PreviousActions[std::size(HandledSignals)];

void OnSignal(int signal_number) {
  // The pipe write can change errno under the interrupted code.
  const int saved_errno = errno;
  switch (signal_number) {
    case SIGINT: RaiseBreak(); break;
    case SIGTSTP: SuspendRequested = 1; break;
    case SIGWINCH: ResizeRequested = 1; break;
    case SIGCONT: Continued = 1; break;
    default: RequestSignalStop(signal_number);
  }
  // A full pipe already holds a wake-up; losing this byte loses nothing.
  [[maybe_unused]] const ssize_t written = write(WakePipe[1], "", 1);
  errno = saved_errno;
}

bool Take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

bool InstallTerminalSignals() {
  // Non-blocking, so the handler never waits on a full pipe and the drain loop stops once the pipe
  // is empty.
  if (pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Restarting keeps curses' own writes whole; poll() is woken by the pipe.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(HandledSignals); ++i) sigaction(HandledSignals[i], &action, &PreviousActions[i]);
  return true;
}

void RestoreTerminalSignals() {
  for (size_t i = 0; i < std::size(HandledSignals); ++i) sigaction(HandledSignals[i], &PreviousActions[i], nullptr);
  for (int& fd : WakePipe) {
    close(fd);
    // Set to -1 so that SignalWakeFd reports no pipe to poll.
    fd = -1;
  }
  SuspendRequested = 0;
  ResizeRequested = 0;
  Continued = 0;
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

void StopForJobControl() {
  struct sigaction stop_action {};
  // The default action, so the signal stops the process instead of setting a flag.
  stop_action.sa_handler = SIG_DFL;
  sigemptyset(&stop_action.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop_action, &ours);
  sigset_t tstp, previous_mask;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &previous_mask);
  // The whole group, so that a wrapping shell script stops too and the
  // interactive shell sees the job stopped.
  kill(0, SIGTSTP);
  // Reached once the process is continued; the earlier mask and our handler come back.
  sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}
