#pragma once

#include <csignal>

// The break mark: set by the break key (Ctrl+C) or by SIGINT, from a
// signal handler too, and cleared only by the break check.
void RaiseBreak();
bool BreakRaised();

// A request to end the program for a terminating signal (SIGTERM, SIGHUP
// and every other one that would end the process): the stop happens at the
// next break check, away from the handler.
void RequestSignalStop(int signal_number);
bool SignalStopRequested();

// Run at the end of every key read and every write: acts on a break mark
// ("^C", a line end, status 255) or on a terminating signal (128 + signal).
void BreakCheck();

void ClearBreakState();
