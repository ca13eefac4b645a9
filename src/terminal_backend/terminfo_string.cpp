/*
 * Wraps the curses terminfo calls: LoadTerminfo makes an entry the library's current terminal, the
 * lookups read that entry, and WithPadding and Expanded turn a capability into bytes for the
 * terminal, so LoadTerminfo comes first.
 */
#include "terminal_backend/terminfo_string.h"

#include <unistd.h>

// Last: term.h defines a lower-case macro for every capability's name.
#include <term.h>

namespace {

// A plain function pointer carries no state, so tputs' callback finds its
// string here.
std::string* PaddedInto = nullptr;

// tputs hands over each byte here, to be appended to the string WithPadding is filling.
int Pad(int c) {
  *PaddedInto += static_cast<char>(c);
  return c;
}

}  // namespace

bool LoadTerminfo(const char* type) {
  TERMINAL* previous = cur_term;
  int status = 0;
  if (setupterm(type, STDOUT_FILENO, &status) != 0 || status != 1) return false;
  // The old entry is freed only after setupterm succeeded and a new one took its place.
  if (previous != nullptr && previous != cur_term) del_curterm(previous);
  return true;
}

const char* TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives -1 cast to a pointer for a name that is no string capability.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : nullptr;
}

bool TerminfoFlag(const char* name) { return tigetflag(name) > 0; }

int TerminfoNumber(const char* name) {
  const int value = tigetnum(name);
  return value >= 0 ? value : -1;
}

std::string WithPadding(const char* capability) {
  std::string bytes;
  if (capability == nullptr) return bytes;
  PaddedInto = &bytes;
  tputs(capability, 1, Pad);
  PaddedInto = nullptr;
  return bytes;
}

std::string Expanded(const char* capability, int first, int second) {
  if (capability == nullptr) return "";
  const char* expanded = tiparm(capability, first, second);
  return expanded != nullptr ? WithPadding(expanded) : "";
}
