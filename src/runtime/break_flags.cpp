#include "runtime/break_flags.h"

#include <csignal>

namespace {

// Outside any object, since a signal handler must reach them and a handler
// takes no object. The terminal backend keeps its handlers' own state the
// same way (docs/DEVELOPING.md, "The program's state").
volatile std::sig_atomic_t BreakMark = 0;
volatile std::sig_atomic_t StopSignal = 0;

}  // namespace

void RaiseBreak() { BreakMark = 1; }
bool BreakRaised() { return BreakMark != 0; }

// The first request stands until it is taken: a shell closed with its
// terminal sends SIGHUP and then SIGTERM, and the program ends for the first.
void RequestSignalStop(int signalNumber) {
  if (StopSignal == 0) StopSignal = signalNumber;
}
bool SignalStopRequested() { return StopSignal != 0; }

bool StopPending() { return BreakMark != 0 || StopSignal != 0; }

int TakeSignalStop() {
  const int signalNumber = StopSignal;
  StopSignal = 0;
  return signalNumber;
}

bool TakeBreak() {
  if (BreakMark == 0) return false;
  BreakMark = 0;
  return true;
}

void ClearBreakState() {
  BreakMark = 0;
  StopSignal = 0;
}
