#pragma once

#include <functional>
#include <string>

// A string capability of the terminal in use; nullptr where it has none.
const char* TerminfoString(const char* name);

// A capability's bytes as the terminal is to get them, its padding
// (vt100's "$<50>") turned into pad bytes; empty for nullptr.
std::string WithPadding(const char* capability);

// What a curses routine that sends through a character callback (tputs,
// vid_puts) would send, caught instead of sent.
using CharacterSink = int (*)(int);
std::string Captured(const std::function<void(CharacterSink)>& send);
