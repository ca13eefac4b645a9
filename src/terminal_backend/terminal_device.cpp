#include "terminal_backend/terminal_device.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "runtime/break_flags.h"
#include "runtime/locale_codeset.h"
#include "terminal_backend/frame_composer.h"
#include "terminal_backend/size_notice.h"
#include "terminal_backend/terminal_modes.h"
#include "terminal_backend/terminal_signals.h"
#include "terminal_backend/terminfo_string.h"
#include "text_screen/key_codes.h"

namespace {

// A PC keyboard buffer holds 15 keys; a pasted novel should not fill memory either.
constexpr size_t MaxQueuedKeys = 1024;

bool HasString(const char* capability) { return TerminfoString(capability) != nullptr; }

std::string Padded(const char* capability) { return WithPadding(TerminfoString(capability)); }

// What this terminal's terminfo entry says its keys send, on top of the
// xterm and VT forms the decoder knows anyway.
std::vector<KeySequence> TerminalKeyStrings() {
  static constexpr struct {
    const char* Capability;
    uint8_t Scan;
  } Keys[] = {{"kcuu1", ScanCode::Up},      {"kcud1", ScanCode::Down},       {"kcub1", ScanCode::Left},
              {"kcuf1", ScanCode::Right},   {"khome", ScanCode::Home},       {"kend", ScanCode::End},
              {"kpp", ScanCode::PageUp},    {"knp", ScanCode::PageDown},     {"kich1", ScanCode::Insert},
              {"kdch1", ScanCode::Delete},  {"kf1", ScanCode::F1},           {"kf2", ScanCode::F1 + 1},
              {"kf3", ScanCode::F1 + 2},    {"kf4", ScanCode::F1 + 3},       {"kf5", ScanCode::F1 + 4},
              {"kf6", ScanCode::F1 + 5},    {"kf7", ScanCode::F1 + 6},       {"kf8", ScanCode::F1 + 7},
              {"kf9", ScanCode::F1 + 8},    {"kf10", ScanCode::F1 + 9},      {"kf11", ScanCode::F11},
              {"kf12", ScanCode::F12}};
  std::vector<KeySequence> strings;
  for (const auto& key : Keys)
    if (const char* sent = TerminfoString(key.Capability)) strings.push_back({sent, key.Scan});
  return strings;
}

// Without an alternate screen the screen from before the start is gone;
// rather than leave the program's last picture around the shell's prompt,
// the screen is cleared, as `clear` would, and the prompt starts at the top.
std::string ClearAtTheEnd() { return HasString("rmcup") ? "" : Padded("clear"); }

}  // namespace

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& error) {
  const char* type = std::getenv("TERM");
  const std::string name = type != nullptr ? type : "";
  if (name.empty()) {
    error = "sortbench: TERM is not set, so the terminal type is unknown";
    return nullptr;
  }
  if (!LoadTerminfo(name.c_str())) {
    error = "sortbench: unknown terminal type '" + name + "'";
    return nullptr;
  }
  if (!HasString("cup")) {
    error = "sortbench: terminal type '" + name + "' cannot place the cursor";
    return nullptr;
  }
  termios found{};
  tcgetattr(STDIN_FILENO, &found);
  return std::unique_ptr<TerminalDevice>(new TerminalDevice(found, TerminalKeyStrings()));
}

TerminalDevice::TerminalDevice(const termios& found, std::vector<KeySequence> keyStrings)
    : output_(STDOUT_FILENO),
      painter_(TerminalControls::OfTerminal()),
      found_(found),
      program_(ProgramModes(found)),
      // The keypad mode is the one the terminfo key strings assume; meta
      // mode lets Alt come as it always has.
      enter_(Padded("smcup") + Padded("smkx") + Padded("smm")),
      leave_(Padded("rmkx") + Padded("sgr0") + Padded("cnorm") + Padded("rmcup")),
      bell_string_(HasString("bel") ? Padded("bel") : Padded("flash")),
      decoder_(std::move(keyStrings)),
      escape_delay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))),
      utf8_(LocaleSpeaksUtf8()) {
  FollowTerminalSize();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &program_);
}

TerminalDevice::~TerminalDevice() {
  if (output_.Stalled()) {
    output_.Leave(LeaveSequence());
  } else if (entered_) {
    output_.Send(LeaveSequence());
  }
}

bool TerminalDevice::OutputStalled() const { return output_.Stalled(); }

std::string TerminalDevice::LeaveSequence() const { return leave_ + ClearAtTheEnd(); }

void TerminalDevice::Show(const Screen& screen, uint32_t rowsWritten) {
  TakeSignals();
  Paint(screen, rowsWritten);
}

bool TerminalDevice::KeyReady() {
  HandleEvents();
  // More is read only once the keys taken in are used up, as a read does:
  // reading on through a long paste would fill the queue and drop the keys
  // typed after it.
  if (keys_.empty()) {
    WaitInput(0);
    HandleEvents();
  }
  return !keys_.empty();
}

std::optional<Key> TerminalDevice::ReadKey() {
  for (;;) {
    HandleEvents();
    if (SignalStopRequested()) return std::nullopt;
    if (!keys_.empty()) {
      const Key key = keys_.front();
      keys_.pop_front();
      return key;
    }
    // SIGINT from outside: the break key, as if Ctrl+C had been typed.
    if (BreakRaised()) return Key::Char(KeyCode::CtrlC);
    WaitInput(-1);
  }
}

void TerminalDevice::Sleep(uint16_t milliseconds) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  int left = milliseconds;
  for (;;) {
    HandleEvents();
    if (SignalStopRequested() || left <= 0) return;
    // A wait that nothing cut short was the whole pause: a spinner step
    // need not look at the clock again.
    if (WaitInput(left)) return;
    left = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count());
  }
}

bool TerminalDevice::WaitKey(uint16_t milliseconds) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    HandleEvents();
    // A SIGINT from outside is the break key, which ReadKey then gives.
    if (!keys_.empty() || BreakRaised()) return true;
    if (SignalStopRequested()) return false;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    if (left <= 0) return false;
    WaitInput(static_cast<int>(left));
  }
}

bool TerminalDevice::WaitInput(int timeoutMilliseconds) {
  int timeout = timeoutMilliseconds;
  if (decoder_.Partial()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(escape_deadline_ - SteadyClock::now()).count();
    const int escapeLeft = left > 0 ? static_cast<int>(left) : 0;
    if (timeout < 0 || escapeLeft < timeout) timeout = escapeLeft;
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready > 0) {
    if (fds[1].revents != 0) DrainSignalWake();
    if (fds[0].revents != 0) ReadInput();
  }
  if (decoder_.Partial() && SteadyClock::now() >= escape_deadline_) {
    decoder_.Timeout();
    CollectKeys();
  }
  return ready == 0 && timeout == timeoutMilliseconds;
}

void TerminalDevice::ReadInput() {
  uint8_t bytes[256];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    for (ssize_t i = 0; i < count; ++i) decoder_.Add(bytes[i]);
    escape_deadline_ = SteadyClock::now() + std::chrono::milliseconds(escape_delay_);
    CollectKeys();
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal has gone away; nobody is left to answer.
    RequestSignalStop(SIGHUP);
  }
}

void TerminalDevice::CollectKeys() {
  while (auto key = decoder_.Take()) {
    if (key->Character == KeyCode::CtrlZ) {
      suspend_ = true;
      continue;
    }
    // The break mark is set on sight, not when the key's turn comes: the
    // program may be busy or pausing and not read keys for a while.
    if (key->Character == KeyCode::CtrlC) RaiseBreak();
    // Keys typed while only the size notice shows would act on a screen
    // nobody can see; only the break key keeps working then.
    else if (too_small_) continue;
    if (keys_.size() < MaxQueuedKeys) keys_.push_back(*key);
  }
}

void TerminalDevice::TakeSignals() {
  // A SIGTSTP from outside and a typed Ctrl+Z that meet are one stop.
  const bool fromOutside = TakeSuspendRequest();
  if (std::exchange(suspend_, false) || fromOutside) Suspend();
  if (TakeContinued()) {
    // Stopped by someone else: the shell may have changed the modes and the screen.
    TakeTerminal();
    full_repaint_ = true;
  }
  if (TakeResizeRequest()) full_repaint_ = true;
}

void TerminalDevice::HandleEvents() {
  TakeSignals();
  if (full_repaint_ && has_shown_) Paint(shown_, 0);
}

void TerminalDevice::Suspend() {
  // Leaving the screen for a stop that cannot come would only hand the keys
  // typed meanwhile to the terminal's own modes: echoed onto the screen,
  // Enter turned into Ctrl+J.
  if (!JobControlCanStop()) return;
  GiveTerminalBack();
  StopForJobControl();
  // A SIGTSTP from outside that came on the way here met this stop.
  TakeContinued();
  TakeSuspendRequest();
  TakeTerminal();
  full_repaint_ = true;
}

void TerminalDevice::TakeTerminal() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &program_);
  // The next frame enters the alternate screen and keypad mode again.
  entered_ = false;
}

void TerminalDevice::GiveTerminalBack() {
  if (entered_) {
    // The shell's prompt comes at the bottom where nothing gives the screen back.
    bytes_.clear();
    painter_.ToBottom(bytes_);
    output_.Send(bytes_ + leave_);
  }
  painter_.Forget();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &found_);
}

void TerminalDevice::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  } else if (TerminfoNumber("lines") > 0 && TerminfoNumber("cols") > 0) {
    rows_ = TerminfoNumber("lines");
    columns_ = TerminfoNumber("cols");
  }
  painter_.Resize(rows_, columns_);
}

// Only the rows written since the last paint can differ from what it showed.
void TerminalDevice::Remember(const Screen& screen, uint32_t rowsWritten) {
  if (&screen == &shown_) return;
  if (!has_shown_) rowsWritten = EveryRowWritten;
  for (int row = 0; row < ScreenRows; ++row)
    if ((rowsWritten >> row & 1) != 0) shown_.Cells[row] = screen.Cells[row];
  shown_.Active = screen.Active;
  shown_.CursorColumn = screen.CursorColumn;
  shown_.CursorRow = screen.CursorRow;
  has_shown_ = true;
}

bool TerminalDevice::TerminalTooSmall(const Screen& screen) const {
  return rows_ < RowsNeeded(screen) || columns_ < ScreenColumns;
}

void TerminalDevice::Paint(const Screen& screen, uint32_t rowsWritten) {
  bool full = full_repaint_ || !has_shown_;
  if (full_repaint_) FollowTerminalSize();
  const bool tooSmall = TerminalTooSmall(screen);
  // The notice and the screen take frames of different sizes.
  if (tooSmall != too_small_) full = true;
  if (tooSmall) {
    ComposeLines(SizeNoticeLines(columns_, rows_, RowsNeeded(screen)), utf8_, rows_, columns_, frame_);
  } else {
    // The frame holds the screen last shown unless the notice or a full paint came between.
    const bool holdsShown = has_shown_ && !full && !too_small_;
    ComposeScreen(screen, holdsShown ? &shown_ : nullptr, rowsWritten, utf8_, rows_, frame_);
  }
  bytes_.clear();
  if (!entered_) bytes_ += enter_;
  painter_.Paint(frame_, full, bytes_);
  if (std::exchange(bell_, false)) bytes_ += bell_string_;
  const bool reached = output_.Send(bytes_);
  entered_ = true;
  Remember(screen, rowsWritten);
  too_small_ = tooSmall;
  // The painter takes the next frame for a difference from this one: a
  // frame that did not arrive whole leaves only a full one to be trusted.
  full_repaint_ = !reached;
  if (!reached) painter_.Forget();
}
