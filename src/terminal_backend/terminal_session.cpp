#include "terminal_backend/terminal_session.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "runtime/locale_codeset.h"
#include "terminal_backend/crash_restore.h"
#include "terminal_backend/frame_output.h"
#include "terminal_backend/terminal_device.h"
#include "terminal_backend/terminal_signals.h"

namespace {

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  return 1;
}

}  // namespace

int RunInTerminal(const std::function<ProgramStop(ConsoleDevice& device)>& program) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return Refuse("sortbench: standard input and output must be a terminal");
  UseEnvironmentLocale();
  termios found{};
  tcgetattr(STDIN_FILENO, &found);
  // Ours must be in place before the terminal leaves its own modes: a
  // signal in between would end the program with the terminal raw.
  if (!InstallTerminalSignals()) return Refuse("sortbench: cannot create the signal pipe");

  std::string error;
  std::unique_ptr<TerminalDevice> device = TerminalDevice::Open(error);
  if (!device) {
    RestoreTerminalSignals();
    return Refuse(error);
  }

  ArmCrashRestore(found, device->LeaveSequence());
  const auto giveBack = [&] {
    DisarmCrashRestore();
    device.reset();
    // The modes as found, every bit: the device leaves them to this.
    tcsetattr(STDIN_FILENO, TCSADRAIN, &found);
  };
  ProgramStop stop;
  try {
    stop = program(*device);
  } catch (...) {
    giveBack();
    RestoreTerminalSignals();
    throw;
  }
  const bool stalled = device->OutputStalled();
  giveBack();
  // The handlers are still ours: a signal now only cuts a write to a
  // stalled reader short.
  if (!stop.Message.empty()) {
    // "^C" after a stalled reader is said only if the terminal takes it at once.
    if (stalled)
      WriteWithoutWaiting(STDOUT_FILENO, stop.Message + "\n");
    else
      std::printf("%s\n", stop.Message.c_str());
  }
  std::fflush(stdout);
  // The status is decided; a signal that comes between here and the exit
  // must not kill the process with the handlers gone.
  HoldEndingSignals();
  RestoreTerminalSignals();
  return stop.Status;
}
