#pragma once

// The signals a full-screen program has to answer. The handlers only set
// flags (the console's break mark, its stop request, or the ones below)
// and write a byte to a pipe, so that a poll() on the terminal and the
// pipe wakes for them; everything else happens outside the handlers.

// Installed before the terminal's modes change, so that no signal ends the
// program in between.
bool InstallTerminalSignals();
void RestoreTerminalSignals();

// Blocks SIGINT and every signal that would end the process, for good:
// once the program's status is decided, a signal sent before the exit
// (the shell's SIGTERM after its SIGHUP) neither changes it nor kills the
// process. The exit discards what is left pending.
void HoldEndingSignals();

// The pipe's read end, and emptying it once woken.
int SignalWakeFd();
void DrainSignalWake();

// Each gives whether the signal came since the last call, and forgets it.
bool TakeSuspendRequest();  // SIGTSTP from outside
bool TakeResizeRequest();   // SIGWINCH
bool TakeContinued();       // SIGCONT

// Whether a stop for job control can happen at all. A session leader's
// process group is orphaned, and the kernel drops a SIGTSTP sent to it.
bool JobControlCanStop();

// Stops the process group as a terminal's Ctrl+Z would; returns once the
// shell continues it. The terminal must already be back in its own modes.
void StopForJobControl();
