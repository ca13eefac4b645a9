#pragma once

#include <functional>

#include "runtime/program_stop.h"
#include "text_screen/console_device.h"

// Runs the program on the terminal of standard input and output and gives
// its exit status. Whichever way the program ends, the terminal is put back
// as it was found before the stop's message (if any) is printed on standard
// output. Without a usable terminal it prints one line on standard error,
// leaves the terminal alone and gives 1. Once the program has run, the
// signals that would end the process stay blocked (HoldEndingSignals): the
// status given is the one to exit with, whatever signal comes meanwhile.
int RunInTerminal(const std::function<ProgramStop(ConsoleDevice& device)>& program);
