#include "terminal_backend/terminal_device.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "runtime/break_flags.h"
#include "runtime/cp437.h"
#include "runtime/locale_codeset.h"
#include "runtime/shown_text.h"
#include "runtime/utf8.h"
#include "terminal_backend/cell_style.h"
#include "terminal_backend/size_notice.h"
#include "terminal_backend/terminal_signals.h"
#include "terminal_backend/terminfo_string.h"
#include "text_screen/key_codes.h"

namespace {

// A PC keyboard buffer holds 15 keys; a pasted novel should not fill memory either.
constexpr size_t MaxQueuedKeys = 1024;

bool HasString(const char* capability) { return TerminfoString(capability) != nullptr; }

// The capability as the terminal is to get it; empty where the terminal lacks it.
std::string Expanded(const char* capability) { return WithPadding(TerminfoString(capability)); }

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

// Colour pair n holds the colours of the attributes whose ColourPairOf is n.
void DefineColourPairs(bool defaultColours) {
  for (short pair = 1; pair < 64; ++pair) {
    const uint8_t attribute = static_cast<uint8_t>(((pair / 8) ^ 7) | (pair % 8) << 4);
    CellStyle style = StyleOf(attribute);
    if (!defaultColours) {
      if (style.Foreground < 0) style.Foreground = COLOR_WHITE;
      if (style.Background < 0) style.Background = COLOR_BLACK;
    }
    init_pair(pair, style.Foreground, style.Background);
  }
}

}  // namespace

std::unique_ptr<TerminalDevice> TerminalDevice::Open(std::string& error) {
  const char* type = std::getenv("TERM");
  const std::string name = type != nullptr ? type : "";
  if (name.empty()) {
    error = "sortbench: TERM is not set, so the terminal type is unknown";
    return nullptr;
  }
  // The terminal's own size decides, not LINES and COLUMNS left exported by
  // a shell or a script for some other terminal.
  use_env(FALSE);
  use_tioctl(TRUE);
  auto output = std::make_unique<FrameOutput>(STDOUT_FILENO);
  SCREEN* terminal = newterm(nullptr, output->CursesOutput() ? output->CursesOutput() : stdout, stdin);
  if (terminal == nullptr) {
    error = "sortbench: unknown terminal type '" + name + "'";
    return nullptr;
  }
  set_term(terminal);
  if (!HasString("cup")) {
    endwin();
    delscreen(terminal);
    error = "sortbench: terminal type '" + name + "' cannot place the cursor";
    return nullptr;
  }
  return std::unique_ptr<TerminalDevice>(new TerminalDevice(std::move(output), terminal, TerminalKeyStrings()));
}

TerminalDevice::TerminalDevice(std::unique_ptr<FrameOutput> output, SCREEN* terminal,
                               std::vector<KeySequence> keyStrings)
    : output_(std::move(output)),
      terminal_(terminal),
      decoder_(std::move(keyStrings)),
      escape_delay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))),
      utf8_(LocaleSpeaksUtf8()) {
  // Raw mode: Ctrl+C, Ctrl+S and Ctrl+Z come in as bytes, Enter as 13.
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  // Only for the keypad-transmit mode that the terminfo key strings assume;
  // curses never reads the keys.
  keypad(stdscr, TRUE);
  // Curses would otherwise cut an update short whenever a key is waiting.
  typeahead(-1);
  if (has_colors() && start_color() == OK && COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours_ = true;
    DefineColourPairs(use_default_colors() == OK);
  }
}

TerminalDevice::~TerminalDevice() {
  output_->Direct([] { endwin(); });
  if (output_->Stalled()) {
    // Curses' farewell went to memory; the terminal gets what it takes at once.
    output_->Leave(LeaveSequence());
  } else {
    const std::string clear = ClearAtTheEnd();
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, clear.data(), clear.size());
  }
  delscreen(terminal_);
}

bool TerminalDevice::OutputStalled() const { return output_->Stalled(); }

std::string TerminalDevice::LeaveSequence() const {
  std::string sequence;
  for (const char* capability : {"rmkx", "sgr0", "cnorm", "rmcup"}) sequence += Expanded(capability);
  return sequence + ClearAtTheEnd();
}

std::string TerminalDevice::ClearAtTheEnd() const {
  // Without an alternate screen the screen from before the start is gone;
  // rather than leave the program's last picture around the shell's prompt,
  // the screen is cleared, as `clear` would, and the prompt starts at the top.
  return HasString("rmcup") ? "" : Expanded("clear");
}

void TerminalDevice::Show(const Screen& screen) {
  TakeSignals();
  Paint(screen);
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

std::optional<DeviceKey> TerminalDevice::ReadKey() {
  for (;;) {
    HandleEvents();
    if (SignalStopRequested()) return std::nullopt;
    if (!keys_.empty()) {
      const DeviceKey key = keys_.front();
      keys_.pop_front();
      return key;
    }
    // SIGINT from outside: the break key, as if Ctrl+C had been typed.
    if (BreakRaised()) return DeviceKey{KeyCode::CtrlC, 0};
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
    if (key->Code == KeyCode::CtrlZ) {
      suspend_ = true;
      continue;
    }
    // The break mark is set on sight, not when the key's turn comes: the
    // program may be busy or pausing and not read keys for a while.
    if (key->Code == KeyCode::CtrlC) RaiseBreak();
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
    output_->Direct([] { reset_prog_mode(); });
    full_repaint_ = true;
  }
  if (TakeResizeRequest()) full_repaint_ = true;
}

void TerminalDevice::HandleEvents() {
  TakeSignals();
  if (full_repaint_ && has_shown_) Paint(shown_);
}

void TerminalDevice::Suspend() {
  // Leaving the screen for a stop that cannot come would only hand the keys
  // typed meanwhile to the terminal's own modes: echoed onto the screen,
  // Enter turned into Ctrl+J.
  if (!JobControlCanStop()) return;
  output_->Direct([] { endwin(); });
  StopForJobControl();
  // Continued: the next update puts curses back in charge of the terminal.
  // A SIGTSTP from outside that came on the way here met this stop.
  TakeContinued();
  TakeSuspendRequest();
  full_repaint_ = true;
}

void TerminalDevice::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resize_term(size.ws_row, size.ws_col);
}

bool TerminalDevice::Paint(const Screen& screen) {
  if (const std::optional<bool> reached = PaintOneCell(screen)) return *reached;
  TellCursesOfDirectCells();
  const bool full = FollowTerminal();
  if (TerminalTooSmall(screen))
    DrawSizeNotice(RowsNeeded(screen));
  else
    DrawChanges(screen, full);
  const bool reached = SendFrame();
  Remember(screen, reached);
  return reached;
}

std::optional<bool> TerminalDevice::PaintOneCell(const Screen& screen) {
  // Curses is left only to be suspended, which leaves a full repaint to come.
  if (!utf8_ || full_repaint_ || !has_shown_ || too_small_ || bell_) return std::nullopt;
  if (screen.Active != shown_.Active || screen.CursorColumn != shown_.CursorColumn ||
      screen.CursorRow != shown_.CursorRow)
    return std::nullopt;
  int changedRow = 0;
  int changedColumn = 0;
  for (int row = 1; row <= ScreenRows; ++row) {
    if (std::memcmp(&screen.Cells[row - 1], &shown_.Cells[row - 1], sizeof screen.Cells[row - 1]) == 0) continue;
    for (int column = 1; column <= ScreenColumns; ++column) {
      if (screen.At(column, row) == shown_.At(column, row)) continue;
      if (changedRow != 0) return std::nullopt;
      changedRow = row;
      changedColumn = column;
    }
  }
  // The last column is left to curses, which knows the terminal's wrap.
  if (changedRow == 0 || changedColumn == ScreenColumns) return std::nullopt;
  const Cell& cell = screen.At(changedColumn, changedRow);
  const char32_t glyph = Cp437Glyph(cell.Char);
  std::string glyphBytes;
  AppendUtf8(glyphBytes, glyph);
  const CursesLook look = LookOf(cell.Attr);
  const int cursorRow = screen.Active.Top + screen.CursorRow - 2;
  const int cursorColumn = screen.Active.Left + screen.CursorColumn - 2;
  const std::optional<std::string_view> bytes = direct_cell_.Bytes(changedRow - 1, changedColumn - 1, glyphBytes,
                                                              look.Attributes, look.Pair, cursorRow, cursorColumn);
  if (!bytes) return std::nullopt;
  const bool reached = output_->Send(*bytes);
  // Only the cell differs from what was shown: copying it alone spares
  // the step the whole screen.
  shown_.At(changedColumn, changedRow) = cell;
  const std::pair position{changedColumn, changedRow};
  if (std::find(drawn_directly_.begin(), drawn_directly_.end(), position) == drawn_directly_.end())
    drawn_directly_.push_back(position);
  full_repaint_ = !reached;
  return reached;
}

void TerminalDevice::TellCursesOfDirectCells() {
  // Curses takes its next update for a difference from what it believes
  // the terminal shows; before that, it learns what went out past it.
  for (const auto& [column, row] : drawn_directly_) {
    const Cell& cell = shown_.At(column, row);
    const CursesLook look = LookOf(cell.Attr);
    const char32_t glyph = Cp437Glyph(cell.Char);
    PutGlyph(stdscr, row - 1, column - 1, look, glyph);
    PutGlyph(curscr, row - 1, column - 1, look, glyph);
  }
  drawn_directly_.clear();
}

bool TerminalDevice::FollowTerminal() {
  if (full_repaint_) {
    FollowTerminalSize();
    clearok(curscr, TRUE);
  }
  return full_repaint_ || too_small_ || !has_shown_;
}

bool TerminalDevice::TerminalTooSmall(const Screen& screen) const {
  return LINES < RowsNeeded(screen) || COLS < ScreenColumns;
}

void TerminalDevice::DrawChanges(const Screen& screen, bool full) {
  if (too_small_) werase(stdscr);
  const int rowsShown = std::min(LINES, ScreenRows);
  for (int row = 1; row <= rowsShown; ++row) {
    // Most updates touch a row or two (a spinner step one cell): the rest
    // are passed over whole.
    static_assert(std::has_unique_object_representations_v<Cell>);
    if (!full && std::memcmp(&screen.Cells[row - 1], &shown_.Cells[row - 1], sizeof screen.Cells[row - 1]) == 0)
      continue;
    if (utf8_) {
      for (int column = 1; column <= ScreenColumns; ++column)
        if (full || screen.At(column, row) != shown_.At(column, row))
          PutCell(column, row, screen.At(column, row).Attr, Cp437Glyph(screen.At(column, row).Char));
      continue;
    }
    // Without UTF-8 a longer stand-in moves the text after it, so a row that
    // changed is drawn whole; curses still sends only what differs.
    std::string bytes(ScreenColumns, ' ');
    for (int column = 1; column <= ScreenColumns; ++column) bytes[column - 1] = static_cast<char>(screen.At(column, row).Char);
    const std::vector<AsciiCell> cells = AsciiCells(bytes);
    for (int column = 1; column <= ScreenColumns; ++column) {
      const AsciiCell& cell = cells[column - 1];
      PutCell(column, row, screen.At(static_cast<int>(cell.From) + 1, row).Attr, static_cast<char32_t>(cell.Char));
    }
  }
  wmove(stdscr, screen.Active.Top + screen.CursorRow - 2, screen.Active.Left + screen.CursorColumn - 2);
}

bool TerminalDevice::SendFrame() {
  wnoutrefresh(stdscr);
  const bool bell = std::exchange(bell_, false);
  const auto update = [bell] {
    doupdate();
    if (bell) beep();
  };
  // The first update after endwin also sets the terminal's modes again,
  // and that needs the terminal itself as curses' output.
  if (isendwin()) {
    output_->Direct(update);
    return true;
  }
  return output_->Gather(update);
}

void TerminalDevice::Remember(const Screen& screen, bool reached) {
  shown_ = screen;
  has_shown_ = true;
  too_small_ = TerminalTooSmall(screen);
  // Curses takes the next update for a difference from this one: a frame
  // that did not arrive whole leaves only a full one to be trusted.
  full_repaint_ = !reached;
}

void TerminalDevice::DrawSizeNotice(int rowsNeeded) {
  werase(stdscr);
  const std::vector<std::string> lines = SizeNoticeLines(COLS, LINES, rowsNeeded);
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::u32string glyphs = Glyphs(lines[row]);
    for (size_t column = 0; column < glyphs.size(); ++column)
      PutCell(static_cast<int>(column) + 1, static_cast<int>(row) + 1, Cell{}.Attr, glyphs[column]);
  }
}

std::u32string TerminalDevice::Glyphs(std::string_view cp437) const {
  std::u32string glyphs;
  if (utf8_) {
    for (char byte : cp437) glyphs += Cp437Glyph(static_cast<uint8_t>(byte));
  } else {
    for (const AsciiCell& cell : AsciiCells(cp437)) glyphs += static_cast<char32_t>(cell.Char);
  }
  return glyphs;
}

TerminalDevice::CursesLook TerminalDevice::LookOf(uint8_t attribute) const {
  const CellStyle style = StyleOf(attribute);
  unsigned attributes = (style.Bold ? A_BOLD : 0) | (style.Blink ? A_BLINK : 0);
  // Without colours, a coloured background can at least stand out.
  if (!colours_ && style.Background >= 0) attributes |= A_REVERSE;
  return {attributes, static_cast<short>(colours_ ? ColourPairOf(attribute) : 0)};
}

void TerminalDevice::PutCell(int column, int row, uint8_t attribute, char32_t glyph) {
  PutGlyph(stdscr, row - 1, column - 1, LookOf(attribute), glyph);
}

void TerminalDevice::PutGlyph(WINDOW* window, int row, int column, const CursesLook& look, char32_t glyph) {
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, static_cast<attr_t>(look.Attributes), look.Pair, nullptr);
  // Writing moves the window's cursor, which curses' own screen keeps as
  // where the terminal's cursor is.
  int cursorRow = 0;
  int cursorColumn = 0;
  getyx(window, cursorRow, cursorColumn);
  mvwadd_wch(window, row, column, &cell);
  if (window == curscr) wmove(window, cursorRow, cursorColumn);
}
