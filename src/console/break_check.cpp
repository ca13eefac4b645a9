/*
 * Keeps the break mark and a pending terminating signal in sig_atomic_t flags that handlers may
 * set; BreakCheck acts on them later in ordinary code, the signal first.
 */
#include "console/break_check.h"

#include "console/console.h"
#include "console/program_stop.h"

namespace {

volatile std::sig_atomic_t BreakMark = 0;
volatile std::sig_atomic_t StopSignal = 0;

}  // namespace

void RaiseBreak() { BreakMark = 1; }
bool BreakRaised() { return BreakMark != 0; }

void RequestSignalStop(int signal_number) { StopSignal = signal_number; }
bool SignalStopRequested() { return StopSignal != 0; }

void ClearBreakState() {
  BreakMark = 0;
  StopSignal = 0;
}

void BreakCheck() {
  if (StopSignal != 0) {
    const int signal_number = StopSignal;
    StopSignal = 0;
    StopProgram(128 + signal_number);
  }
  if (BreakMark == 0) return;
  BreakMark = 0;
  DiscardWaitingKeys();
  PutChar('^');
  PutChar('C');
  NewLine();
  StopWithMessage(255, "^C");
}
