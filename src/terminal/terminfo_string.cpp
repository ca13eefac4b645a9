/*
 * Reads terminfo string capabilities and turns their padding into plain bytes, with tputs's output
 * callback appending to a string through a file-scope pointer.
 */
#include "terminal/terminfo_string.h"

#include <curses.h>
#include <termcap.h>  // tputs, without term.h's lower-case macros

namespace {

std::string* PaddedInto = nullptr;

}  // namespace

const char* TerminfoString(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  // tigetstr's -1 (the name is not a string capability) and its null (the terminal lacks it) both
  // come back as null.
  return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : nullptr;
}

std::string WithPadding(const char* capability) {
  std::string bytes;
  if (capability == nullptr) return bytes;
  PaddedInto = &bytes;
  tputs(capability, 1, [](int c) {
    *PaddedInto += static_cast<char>(c);
    return c;
  });
  PaddedInto = nullptr;
  return bytes;
}
