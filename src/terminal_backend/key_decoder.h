#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "runtime/utf8.h"
#include "text_screen/key.h"

// A byte string a terminal sends for one key, and the key's PC scan code.
struct KeySequence {
  std::string Bytes;
  uint8_t Scan = 0;
};

// Turns the bytes a terminal sends (UTF-8 text, control bytes, escape
// sequences) into PC key codes. It knows no terminal and does no I/O, so
// any byte string can be fed to it; whatever it is fed, it neither grows
// without bound nor gets stuck.
class KeyDecoder {
 public:
  // The extra sequences (the terminal's own key strings) are tried before
  // the built-in xterm and VT forms; entries that do not begin with Esc
  // are ignored, since a lone byte already means its own key.
  explicit KeyDecoder(std::vector<KeySequence> extra = {});

  void Add(uint8_t byte);
  // The Esc delay has passed with a sequence still open: a lone Esc is the
  // Esc key, anything longer was cut short and is dropped.
  void Timeout();
  // True while bytes wait for the rest of their sequence.
  bool Partial() const;

  // The oldest decoded key.
  std::optional<Key> Take();

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, X10Mouse };

  void Ground(uint8_t byte);
  void Escape(uint8_t byte);
  void ControlSequence(uint8_t byte);
  void LinuxFunction(uint8_t byte);
  void StartUtf8(uint8_t lead, bool keep);
  void EmitText(char32_t c);
  void FinishControlSequence();
  bool MatchExtra();
  void Abandon(uint8_t byte);
  void Emit(uint8_t character) { keys_.push_back(Key::Char(character)); }
  void EmitScan(uint8_t scan) { keys_.push_back(Key::Extended(scan)); }
  void Reset();

  std::vector<KeySequence> extra_;
  std::deque<Key> keys_;

  State state_ = State::Ground;
  std::string sequence_;  // the open escape sequence, Esc included
  bool overlong_ = false;  // the sequence outgrew sequence_ and means nothing
  int mouse_bytes_left_ = 0;

  Utf8Decoder utf8_;
  bool utf8_keep_ = true;  // false for Alt with a non-ASCII letter
};

// The Esc delay in milliseconds from the ESCDELAY setting (nullptr when
// unset), as other curses programs read it.
int EscapeDelayMilliseconds(const char* setting);
