#pragma once

#include <termios.h>

#include <string_view>

// Should the program itself fault or abort, the terminal still goes back
// to its own modes and screen before the process dies of the signal, so the
// user is never left to type `reset`.
void ArmCrashRestore(const termios& found, std::string_view leaveSequence);
void DisarmCrashRestore();
