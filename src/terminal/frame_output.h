#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Curses sends what it has gathered after every cursor move, so a single
// update of the screen can reach the terminal as several writes, each one
// waking the terminal and whatever reads it. This gives curses an output
// of its own, which is pointed at memory while an update is made; the
// update then goes to the terminal in one write, and whole: curses takes
// every later update for a difference from this one.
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

  // Whether a terminating signal found the terminal's reader stalled. From
  // then on nothing waits for the terminal: curses' own writes (those of
  // leaving curses mode among them) go to memory, and Leave sends only what
  // the terminal takes at once.
  bool Stalled() const { return stalled_; }
  void Leave(std::string_view bytes);

 private:
  bool Send(size_t length);
  bool WaitForRoom();
  void GiveUpOnTheTerminal();

  int terminal_fd_;
  int curses_fd_;  // what curses writes to: the terminal, or memory during an update
  int frame_fd_;   // the memory, or -1 where there is none and curses writes directly
  FILE* curses_output_ = nullptr;
  std::string frame_;
  bool stalled_ = false;
};
