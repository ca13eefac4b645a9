/*
 * Runs a program on the slave side of a pseudo-terminal and feeds what it writes into a libvterm
 * screen, so tests read cells, cursor and modes as a user would see them. The constructor opens
 * the pty and the emulator and makes a private state directory; Start forks the program onto the
 * slave. Pump moves bytes from the master into the emulator and is called by Send, WaitUntil,
 * WaitForText and WaitExit, while ForwardOutput writes the emulator's replies and encoded keys
 * back to the master. The destructor kills a program whose exit WaitExit has not seen, closes both
 * ends and removes the state directory.
 */
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <stdexcept>

#include "runtime/utf8.h"

namespace {

// user is &master_, read at each call, so once Hangup has set it to -1 the write fails and the
// bytes are dropped.
void ForwardOutput(const char* bytes, size_t length, void* user) {
  // Answers to the program's queries (device attributes and the like).
  const int master = *static_cast<int*>(user);
  // Partial writes are continued; a write that returns 0 or fails, EAGAIN on the non-blocking
  // master included, drops the rest.
  while (length > 0) {
    const ssize_t written = write(master, bytes, length);
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
}

}  // namespace

PtyTerminal::PtyTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
  // mkdtemp replaces the trailing XXXXXX in place, so the template must sit in a writable buffer.
  std::string state_home = (std::filesystem::temp_directory_path() / "sortbench-state-XXXXXX").string();
  if (mkdtemp(state_home.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  state_home_ = state_home;
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns_);
  size.ws_row = static_cast<unsigned short>(rows_);
  // The size is set at open, so the program sees it before any Resize.
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  // libvterm takes rows before columns, the reverse of this constructor's order.
  vterm_ = vterm_new(rows, columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  // One static table serves every instance; each instance's state reaches OnTermProp through the
  // user pointer registered below.
  static const VTermScreenCallbacks callbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = [](VTermProp prop, VTermValue* value, void* user) {
        return OnTermProp(prop, value, user);
      },
      .bell = nullptr,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  // this is kept by libvterm, which is why copying is deleted.
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_reset(screen_, 1);
}

PtyTerminal::~PtyTerminal() {
  // Killing and reaping here leaves no zombie; after WaitExit has reaped the child the pid is not
  // signalled again.
  if (pid_ > 0 && !exit_status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  vterm_free(vterm_);
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(state_home_, ignored);
}

int PtyTerminal::OnTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<PtyTerminal*>(user);
  const auto* v = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = v->boolean;
  if (prop == VTERM_PROP_ALTSCREEN) {
    // Only a change from on to off counts, so a repeated "off" leaves the count alone.
    if (self->alt_screen_ && !v->boolean) ++self->alt_screen_left_;
    self->alt_screen_ = v->boolean;
  }
  return 1;
}

void PtyTerminal::Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment) {
  // Clearing the last run's status makes WaitExit and the destructor treat the new child as
  // running.
  exit_status_.reset();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // In the child: login_tty makes the slave its controlling terminal and its standard input,
    // output and error.
    close(master_);
    login_tty(slave_);
    // Defaults first, then the caller's values replace them; an empty value removes the variable
    // in the loop below.
    std::map<std::string, std::string> env = {
        {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"XDG_STATE_HOME", state_home_}};
    for (const auto& [name, value] : environment) env[name] = value;
    // Inherited LC_ALL and ESCDELAY are removed unless the caller gives them again.
    unsetenv("LC_ALL");
    unsetenv("ESCDELAY");
    for (const auto& [name, value] : env) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path; _exit skips the exit handlers the
    // child copied from the test process.
    execv(args[0], args.data());
    _exit(127);
  }
  // Non-blocking master lets Send see EAGAIN instead of hanging when the pty's input is full; the
  // output callback is only set here, so Press before Start sends nothing.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  vterm_output_set_callback(vterm_, ForwardOutput, &master_);
}

void PtyTerminal::SetNonBlocking(bool non_blocking) {
  // The child's standard streams are duplicates of the slave's open file description, so the flag
  // set here is the program's too.
  const int flags = fcntl(slave_, F_GETFL);
  fcntl(slave_, F_SETFL, non_blocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

void PtyTerminal::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    // On a full buffer or an interruption, output is drained for up to a millisecond so the
    // program can go on and read; any other error drops the rest.
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        Pump(std::chrono::milliseconds(1));
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void PtyTerminal::Press(Key key) {
  switch (key) {
    case Key::Up: vterm_keyboard_key(vterm_, VTERM_KEY_UP, VTERM_MOD_NONE); break;
    case Key::Down: vterm_keyboard_key(vterm_, VTERM_KEY_DOWN, VTERM_MOD_NONE); break;
    case Key::Left: vterm_keyboard_key(vterm_, VTERM_KEY_LEFT, VTERM_MOD_NONE); break;
    case Key::Right: vterm_keyboard_key(vterm_, VTERM_KEY_RIGHT, VTERM_MOD_NONE); break;
    case Key::Home: vterm_keyboard_key(vterm_, VTERM_KEY_HOME, VTERM_MOD_NONE); break;
    case Key::End: vterm_keyboard_key(vterm_, VTERM_KEY_END, VTERM_MOD_NONE); break;
    case Key::F1: vterm_keyboard_key(vterm_, static_cast<VTermKey>(VTERM_KEY_FUNCTION(1)), VTERM_MOD_NONE); break;
  }
}

void PtyTerminal::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  // The emulator is resized before the kernel signals the program, so what it draws after SIGWINCH
  // lands on the new grid.
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel tells the program with SIGWINCH
}

void PtyTerminal::Signal(int signal_number) { kill(pid_, signal_number); }

void PtyTerminal::Hangup() {
  // Later Pump calls poll a negative descriptor, which poll skips, so they just wait out their
  // timeout and return 0.
  close(master_);
  master_ = -1;
}

// Only the first poll waits up to the timeout; after data arrives the wait drops to 0, so the loop
// drains what is already there. Example: a 100000-byte burst is read as 65536 then 34464 bytes,
// then poll(0) returns 0.
size_t PtyTerminal::Pump(std::chrono::milliseconds timeout) {
  size_t total = 0;
  pollfd fd{master_, POLLIN, 0};
  int wait = static_cast<int>(timeout.count());
  while (poll(&fd, 1, wait) > 0) {
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the program has gone and the pty is closed
    vterm_input_write(vterm_, buffer, static_cast<size_t>(got));
    total += static_cast<size_t>(got);
    wait = 0;
  }
  bytes_received_ += total;
  return total;
}

size_t PtyTerminal::ProgramIo(std::string_view name) const {
  std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
  std::string field;
  size_t value = 0;
  // Each line is "name: value"; the substring drops the colon. A missing field or a reaped process
  // gives 0.
  while (io >> field >> value)
    if (field.substr(0, field.size() - 1) == name) return value;
  return 0;
}

size_t PtyTerminal::ProgramBytesRead() const { return ProgramIo("rchar"); }

size_t PtyTerminal::ProgramWrites() const { return ProgramIo("syscw"); }

size_t PtyTerminal::InputWaiting() const {
  int waiting = 0;
  // Counts bytes written to the master not yet read from the slave; a failed ioctl reads as 0.
  return ioctl(slave_, FIONREAD, &waiting) == 0 ? static_cast<size_t>(waiting) : 0;
}

bool PtyTerminal::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  // The condition is tested before each pump, so one already true returns at once; each pump waits
  // at most 5 ms.
  while (!condition()) {
    if (Clock::now() >= end) return false;
    Pump(std::chrono::milliseconds(5));
  }
  return true;
}

bool PtyTerminal::WaitForText(int row, int column, std::string_view utf8, std::chrono::milliseconds deadline) {
  // Text may yield more bytes than utf8.size() for wide characters, hence starts_with rather than
  // equality.
  return WaitUntil([&] { return Text(row, column, static_cast<int>(utf8.size())).starts_with(utf8); }, deadline);
}

std::optional<int> PtyTerminal::WaitExit(std::chrono::milliseconds deadline) {
  // A cached status is returned at once, so repeated calls and the destructor agree.
  if (exit_status_) return exit_status_;
  const auto end = Clock::now() + deadline;
  for (;;) {
    // Draining output before each waitpid keeps the pty buffer from filling and blocking the
    // program before it can exit.
    Pump(std::chrono::milliseconds(2));
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A last pump picks up output written just before the exit.
      Pump(std::chrono::milliseconds(20));
      exit_status_ = status;
      return status;
    }
    if (Clock::now() >= end) return std::nullopt;
  }
}

char32_t PtyTerminal::Char(int column, int row) const {
  VTermScreenCell cell{};
  // VTermPos is 0-based and row first; this class's positions are 1-based and column first.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  // An empty cell reports character 0, shown here as a space.
  return cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
}

bool PtyTerminal::Bold(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell.attrs.bold;
}

uint64_t PtyTerminal::Style(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  auto colour = [](const VTermColor& c) -> uint64_t {
    // Default colours map to 0x1000000 and indexed ones to 0x2000000 plus the index, so neither
    // collides with a 24-bit RGB value.
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return 0x1000000;
    if (VTERM_COLOR_IS_INDEXED(&c)) return 0x2000000 | c.indexed.idx;
    return (uint64_t{c.rgb.red} << 16) | (c.rgb.green << 8) | c.rgb.blue;
  };
  // The foreground sits from bit 30, the background in the low bits and the three attributes in
  // bits 63 to 61. Example: bold on default colours gives (1<<63) | (0x1000000<<30) | 0x1000000.
  return (uint64_t{cell.attrs.bold} << 63) | (uint64_t{cell.attrs.reverse} << 62) |
         (uint64_t{cell.attrs.blink} << 61) | (colour(cell.fg) << 30) | colour(cell.bg);
}

std::string PtyTerminal::Text(int row, int column, int length) const {
  // Length counts cells, and a UTF-8 expectation is never shorter in cells than in bytes.
  std::string text;
  // Stops at the right edge, so a run past columns_ gives fewer cells.
  for (int c = column; c < column + length && c <= columns_; ++c) AppendUtf8(text, Char(c, row));
  return text;
}

std::string PtyTerminal::Row(int row) const { return Text(row, 1, columns_); }

std::string PtyTerminal::ScreenDump() const {
  std::string dump;
  for (int row = 1; row <= rows_; ++row) dump += Row(row) + "\n";
  return dump;
}

std::pair<int, int> PtyTerminal::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  // libvterm's 0-based row and column become the 1-based (column, row) pair.
  return {position.col + 1, position.row + 1};
}

termios PtyTerminal::Modes() const {
  termios modes{};
  // slave_ stays open, so this works before Start and after the end; on failure the modes stay
  // zeroed.
  tcgetattr(slave_, &modes);
  return modes;
}
