#pragma once

// The two marks that reach the program from outside: the break mark, set
// by the break key (Ctrl+C) or by SIGINT, and a request to end for any
// signal that would end the process (SIGTERM, SIGHUP and the like).
// Signal handlers and the terminal set them; only the console's break
// check acts on them, away from any handler.
void RaiseBreak();
bool BreakRaised();

// A request made while another waits to be taken changes nothing.
void RequestSignalStop(int signalNumber);
bool SignalStopRequested();

// Whether either mark asks the program to end: what cuts short a wait for
// a terminal that has stopped reading.
bool StopPending();

// Gives the signal whose stop was requested, 0 for none, and forgets it.
int TakeSignalStop();
// Gives whether the break mark was set, and clears it.
bool TakeBreak();

void ClearBreakState();
