#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Writes what the descriptor takes at once and drops the rest: for a
// terminal whose reader has stalled. The file description is shared with
// the shell, so it is non-blocking only for this one write.
void WriteWithoutWaiting(int fd, std::string_view bytes);

// Curses sends what it has gathered after every cursor move, so a single
// update of the screen can reach the terminal as several writes, each one
// waking the terminal and whatever reads it. This gives curses an output
// of its own, which points at memory; an update then goes to the terminal
// in one write, and whole: curses takes every later update for a
// difference from this one.
class FrameOutput {
 public:
  explicit FrameOutput(int terminalFd);
  ~FrameOutput();
  FrameOutput(const FrameOutput&) = delete;
  FrameOutput& operator=(const FrameOutput&) = delete;

  // The stream to hand to curses; nullptr if none could be made.
  FILE* CursesOutput() const { return curses_output_; }

  // Runs the update with curses' output gathered, then sends it. Gives
  // whether all of it reached the terminal: not when the terminal is gone,
  // nor when a terminating signal came while the terminal took nothing.
  bool Gather(const std::function<void()>& update);

  // Sends bytes made without curses, with the same care.
  bool Send(std::string_view bytes);

  // Runs curses work that needs the terminal itself as curses' output:
  // whatever sets the terminal's modes (leaving curses mode, coming back).
  void Direct(const std::function<void()>& work);

  // Whether a terminating signal found the terminal's reader stalled. From
  // then on nothing waits for the terminal: curses' own writes (those of
  // leaving curses mode among them) stay in memory, and Leave sends only
  // what the terminal takes at once.
  bool Stalled() const { return stalled_; }
  void Leave(std::string_view bytes) { WriteWithoutWaiting(terminal_fd_, bytes); }

 private:
  bool WaitForRoom();

  int terminal_fd_;
  int curses_fd_;  // what curses writes to: the memory, or the terminal for Direct work
  int frame_fd_;   // the memory
  FILE* curses_output_ = nullptr;
  const char* frame_ = nullptr;  // the memory mapped, or nullptr where curses writes directly
  bool attached_ = false;  // curses writes to the memory
  bool stalled_ = false;
};
