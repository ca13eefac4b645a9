#include "terminal_backend/terminfo_string.h"

#include <curses.h>
#include <termcap.h>  // tputs, without term.h's lower-case macros

namespace {

// A plain function pointer carries no state, so the callback finds its
// string here.
std::string* CapturedInto = nullptr;

int Capture(int c) {
  *CapturedInto += static_cast<char>(c);
  return c;
}

}  // namespace

const char* TerminfoString(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<const char*>(-1) ? value : nullptr;
}

std::string WithPadding(const char* capability) {
  if (capability == nullptr) return "";
  return Captured([capability](CharacterSink sink) { tputs(capability, 1, sink); });
}

std::string Captured(const std::function<void(CharacterSink)>& send) {
  std::string bytes;
  CapturedInto = &bytes;
  send(Capture);
  CapturedInto = nullptr;
  return bytes;
}
