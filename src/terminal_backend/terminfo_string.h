#pragma once

#include <string>

// Reads the terminfo entry of the terminal type (nullptr: $TERM) into the
// library's current terminal; every capability below comes from it. Gives
// whether the entry was found.
bool LoadTerminfo(const char* type);

// A string capability of the terminal in use; nullptr where it has none.
const char* TerminfoString(const char* name);
bool TerminfoFlag(const char* name);
// A numeric capability; -1 where it has none.
int TerminfoNumber(const char* name);

// A capability's bytes as the terminal is to get them, its parameters
// filled in and its padding (vt100's "$<50>") turned into pad bytes;
// empty for nullptr.
std::string WithPadding(const char* capability);
std::string Expanded(const char* capability, int first, int second = 0);
