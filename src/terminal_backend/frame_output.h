#pragma once

#include <string_view>

// Writes what the descriptor takes at once and drops the rest: for a
// terminal whose reader has stalled. The file description is shared with
// the shell, so it is non-blocking only for this one write.
void WriteWithoutWaiting(int fd, std::string_view bytes);

// Sends each frame to the terminal in one write where it takes it, and
// whole: the painter takes every later frame for a difference from this
// one, and each write wakes the terminal and whatever reads it.
class FrameOutput {
 public:
  explicit FrameOutput(int terminalFd) : terminal_fd_(terminalFd) {}

  // Gives whether all of it reached the terminal: not when the terminal is
  // gone, nor when a terminating signal came while the terminal took nothing.
  bool Send(std::string_view bytes);

  // Whether a terminating signal found the terminal's reader stalled. From
  // then on nothing waits for the terminal: frames are dropped, and Leave
  // sends only what the terminal takes at once.
  bool Stalled() const { return stalled_; }
  void Leave(std::string_view bytes) { WriteWithoutWaiting(terminal_fd_, bytes); }

 private:
  bool WaitForRoom();

  int terminal_fd_;
  bool stalled_ = false;
};
