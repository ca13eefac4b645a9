#include "terminal_backend/key_decoder.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/cp437.h"
#include "runtime/number_reader.h"
#include "text_screen/key_codes.h"

namespace {

constexpr uint8_t Esc = KeyCode::Esc;

// Longer sequences than any key sends are still read to their end, so that
// none of their bytes leak out as keys, but their contents are not kept.
constexpr size_t MaxSequence = 32;

// The PC scan code of a letter key, which Alt with that letter reports.
uint8_t LetterScan(uint8_t letter) {
  static constexpr struct {
    const char* Letters;
    uint8_t FirstScan;
  } Rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  const char lower = static_cast<char>(letter | 0x20);
  for (const auto& row : Rows)
    if (const char* at = std::strchr(row.Letters, lower)) return static_cast<uint8_t>(row.FirstScan + (at - row.Letters));
  return 0;
}

bool IsLetter(uint8_t byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }

// Final letters shared by the CSI and SS3 forms of the cursor keys.
uint8_t CursorScan(uint8_t final) {
  switch (final) {
    case 'A': return ScanCode::Up;
    case 'B': return ScanCode::Down;
    case 'C': return ScanCode::Right;
    case 'D': return ScanCode::Left;
    case 'H': return ScanCode::Home;
    case 'F': return ScanCode::End;
    default: return 0;
  }
}

// ESC [ n ~, the VT220 form; 7 and 8 are rxvt's Home and End.
uint8_t TildeScan(int number) {
  switch (number) {
    case 1: case 7: return ScanCode::Home;
    case 2: return ScanCode::Insert;
    case 3: return ScanCode::Delete;
    case 4: case 8: return ScanCode::End;
    case 5: return ScanCode::PageUp;
    case 6: return ScanCode::PageDown;
    case 11: case 12: case 13: case 14: case 15: return static_cast<uint8_t>(ScanCode::F1 + number - 11);
    case 17: case 18: case 19: case 20: case 21: return static_cast<uint8_t>(ScanCode::F1 + 5 + number - 17);
    case 23: return ScanCode::F11;
    case 24: return ScanCode::F12;
    default: return 0;
  }
}

bool IsControl(uint8_t byte) { return byte < 0x20 || byte >= 0x7F; }

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> extra) {
  for (auto& entry : extra)
    if (entry.Bytes.size() >= 2 && static_cast<uint8_t>(entry.Bytes[0]) == Esc && entry.Scan != 0)
      extra_.push_back(std::move(entry));
}

std::optional<Key> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool KeyDecoder::Partial() const { return state_ != State::Ground || utf8_.Partial(); }

void KeyDecoder::Reset() {
  state_ = State::Ground;
  sequence_.clear();
  overlong_ = false;
  mouse_bytes_left_ = 0;
  utf8_.Reset();
}

void KeyDecoder::Timeout() {
  if (state_ == State::Escape) Emit(KeyCode::Esc);
  Reset();
}

void KeyDecoder::Add(uint8_t byte) {
  if (utf8_.Partial()) {
    if (Utf8Decoder::IsContinuation(byte)) {
      if (const auto c = utf8_.Add(byte); c && utf8_keep_) EmitText(*c);
      return;
    }
    // A character cut short: drop it and read this byte afresh.
    utf8_.Reset();
  }
  switch (state_) {
    case State::Ground: Ground(byte); return;
    case State::Escape: Escape(byte); return;
    case State::Csi:
    case State::Ss3: ControlSequence(byte); return;
    case State::LinuxFunction: LinuxFunction(byte); return;
    case State::X10Mouse:
      // Three bytes of button and position follow, of any value.
      if (--mouse_bytes_left_ == 0) Reset();
      return;
  }
}

void KeyDecoder::Ground(uint8_t byte) {
  if (byte == Esc) {
    state_ = State::Escape;
    sequence_.assign(1, static_cast<char>(Esc));
  } else if (byte == 0) {
    // Ctrl+Space: a character of 0 is what marks an extended key, and this
    // key has no scan code to go with it.
  } else if (byte == 0x7F) {
    Emit(KeyCode::Backspace);
  } else if (byte < 0x80) {
    Emit(byte);
  } else {
    StartUtf8(byte, true);
  }
}

void KeyDecoder::Escape(uint8_t byte) {
  sequence_ += static_cast<char>(byte);
  if (MatchExtra()) return;
  if (byte == '[') {
    state_ = State::Csi;
  } else if (byte == 'O') {
    state_ = State::Ss3;
  } else if (byte == Esc) {
    // Esc pressed twice quickly: the first is complete, the second may start a sequence.
    Emit(KeyCode::Esc);
    sequence_.assign(1, static_cast<char>(Esc));
  } else if (IsLetter(byte)) {
    EmitScan(LetterScan(byte));
    Reset();
  } else if (byte >= 0x80) {
    // Alt with a non-ASCII character has no PC code; swallow the character.
    Reset();
    StartUtf8(byte, false);
  } else if (IsControl(byte)) {
    // Esc then a control key in quick succession: both are keys.
    Emit(KeyCode::Esc);
    Reset();
    Ground(byte);
  } else {
    Reset();  // Alt with a digit or punctuation means nothing here
  }
}

// Collects the parameters of ESC [ ... or ESC O ... up to the final byte.
// A control byte inside means the sequence was broken off: it is dropped
// and the byte read as itself, so a Ctrl+C is never lost in a sequence.
void KeyDecoder::ControlSequence(uint8_t byte) {
  if (IsControl(byte)) {
    Abandon(byte);
    return;
  }
  if (sequence_.size() < MaxSequence)
    sequence_ += static_cast<char>(byte);
  else
    overlong_ = true;
  if (!overlong_ && MatchExtra()) return;
  if (state_ == State::Csi && sequence_ == "\x1b[[") {
    state_ = State::LinuxFunction;
    return;
  }
  if (byte < 0x40) return;  // parameter or intermediate byte
  if (state_ == State::Csi && sequence_ == "\x1b[M") {
    state_ = State::X10Mouse;
    mouse_bytes_left_ = 3;
    return;
  }
  FinishControlSequence();
}

void KeyDecoder::FinishControlSequence() {
  const bool ss3 = state_ == State::Ss3;
  const uint8_t final = static_cast<uint8_t>(sequence_.back());
  const std::string parameters = sequence_.substr(2, sequence_.size() - 3);
  const bool overlong = overlong_;
  Reset();
  if (overlong) return;

  // Only plain keys are known; a parameter list with anything but one
  // number (modifiers after ';', private markers such as '<') is dropped.
  if (parameters.size() > 3 || parameters.find_first_not_of("0123456789") != std::string::npos) return;
  const int number = parameters.empty() ? 0 : std::atoi(parameters.c_str());

  // The numeric keypad in application mode, which the keypad-transmit
  // string turns on in some terminals: its keys are still characters.
  if (ss3 && parameters.empty()) {
    if (final == 'M') return Emit(KeyCode::Enter);
    if (final >= 'j' && final <= 'y') return Emit(static_cast<uint8_t>("*+,-./0123456789"[final - 'j']));
    if (final == 'X') return Emit('=');
  }

  uint8_t scan = 0;
  if (final == '~') {
    if (!ss3) scan = TildeScan(number);
  } else if (number <= 1) {
    scan = CursorScan(final);
    if (ss3 && parameters.empty() && final >= 'P' && final <= 'S') scan = static_cast<uint8_t>(ScanCode::F1 + final - 'P');
  }
  if (scan != 0) EmitScan(scan);
}

// The linux console's F1..F5: ESC [ [ A .. ESC [ [ E.
void KeyDecoder::LinuxFunction(uint8_t byte) {
  if (IsControl(byte)) {
    Abandon(byte);
    return;
  }
  sequence_ += static_cast<char>(byte);
  if (MatchExtra()) return;
  Reset();
  if (byte >= 'A' && byte <= 'E') EmitScan(static_cast<uint8_t>(ScanCode::F1 + byte - 'A'));
}

void KeyDecoder::Abandon(uint8_t byte) {
  Reset();
  Add(byte);
}

bool KeyDecoder::MatchExtra() {
  for (const auto& entry : extra_) {
    if (entry.Bytes == sequence_) {
      Reset();
      EmitScan(entry.Scan);
      return true;
    }
  }
  return false;
}

void KeyDecoder::StartUtf8(uint8_t lead, bool keep) {
  // A stray continuation byte, or a lead no UTF-8 text has, starts nothing.
  utf8_.Add(lead);
  utf8_keep_ = keep;
}

void KeyDecoder::EmitText(char32_t c) {
  if (auto byte = Cp437FromUnicode(c)) Emit(*byte);
}

int EscapeDelayMilliseconds(const char* setting) {
  // An arrow key's bytes may come 50 ms apart over a slow remote link; read
  // apart, they would be an Esc, which ends the main menu.
  constexpr int Default = 100;
  // Past a second the Esc key would seem dead.
  constexpr int Longest = 1000;
  if (setting == nullptr) return Default;
  const WordNumber read = ReadWholeNumber(setting, 0, Longest);
  if (read.Fit == NumberFit::Above) return Longest;
  return read.Fit == NumberFit::Inside ? static_cast<int>(read.Value) : Default;
}
