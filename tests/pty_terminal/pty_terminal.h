#pragma once

#include <termios.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

// A program running under a pseudo-terminal whose output feeds a real
// terminal emulator (libvterm): what the program writes is what the
// screen shows, cell by cell.
class PtyTerminal {
 public:
  using Clock = std::chrono::steady_clock;

  PtyTerminal(int columns = 80, int rows = 25);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Starts argv[0] with the environment changed as given (an empty value
  // removes the variable). TERM defaults to xterm-256color, LANG to C.UTF-8,
  // XDG_STATE_HOME to the terminal's own state directory. Once the program
  // has ended, another may start on the same terminal.
  void Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment = {});

  // Leaves the terminal non-blocking, or blocking again, for the program as
  // for anything else that shares it, as a program that ended with the
  // flag set leaves it for the next.
  void SetNonBlocking(bool non_blocking);

  void Send(std::string_view bytes);
  // A key as the emulated terminal encodes it in its current mode (a program
  // that turned on keypad mode gets ESC O B for Down, others ESC [ B).
  enum class Key { Up, Down, Left, Right, Home, End, F1 };
  void Press(Key key);
  void Resize(int columns, int rows);
  void Signal(int signal_number);
  // Closes the terminal as a user closing its window would: the session
  // on it is hung up.
  void Hangup();

  // Feeds whatever the program wrote within the timeout into the emulator.
  // Returns the number of bytes read.
  size_t Pump(std::chrono::milliseconds timeout);

  // Pumps until the condition holds or the deadline passes.
  bool WaitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));
  bool WaitForText(int row, int column, std::string_view utf8,
                   std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

  // Waits for the program to end; gives its wait status.
  std::optional<int> WaitExit(std::chrono::milliseconds deadline = std::chrono::milliseconds(5000));

  // 1-based positions, as on the program's screen.
  std::string Text(int row, int column, int length) const;  // UTF-8
  std::string Row(int row) const;
  std::string ScreenDump() const;  // the whole screen, one line per row
  char32_t Char(int column, int row) const;
  bool Bold(int column, int row) const;
  // Everything that sets a cell's look apart from its character: bold,
  // reverse, blink and both colours, packed so that two looks compare.
  uint64_t Style(int column, int row) const;
  std::pair<int, int> Cursor() const;  // column, row
  bool CursorVisible() const { return cursor_visible_; }
  bool AltScreen() const { return alt_screen_; }
  int AltScreenLeft() const { return alt_screen_left_; }  // times the program left the alternate screen

  // The terminal's modes as the program's side of the pty sees them; they
  // can be read before the start and after the end alike.
  termios Modes() const;
  pid_t Pid() const { return pid_; }
  // Bytes the program has taken in by read() so far (from /proc): a way to
  // know that keys sent have been read, where they change nothing on the screen.
  size_t ProgramBytesRead() const;
  // Its write() calls so far: one for each frame it sends whole.
  size_t ProgramWrites() const;
  // Bytes sent that the program has not read yet.
  size_t InputWaiting() const;
  size_t BytesReceived() const { return bytes_received_; }
  // A directory of this terminal's, empty at first and removed with it:
  // what its programs keep between runs goes there, never into the home
  // directory of whoever runs the tests.
  const std::string& StateHome() const { return state_home_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  static int OnTermProp(int prop, void* value, void* user);
  size_t ProgramIo(std::string_view name) const;  // a field of /proc/<pid>/io

  int columns_;
  int rows_;
  int master_ = -1;
  int slave_ = -1;  // kept open so the terminal's modes outlive the program
  pid_t pid_ = -1;
  std::optional<int> exit_status_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  bool cursor_visible_ = true;
  bool alt_screen_ = false;
  int alt_screen_left_ = 0;
  size_t bytes_received_ = 0;
  std::string state_home_;
};
