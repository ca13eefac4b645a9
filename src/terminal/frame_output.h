#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Curses sends what it has gathered after every cursor move, so a single
// update of the screen can reach the terminal as several writes, each one
// waking the terminal and whatever reads it. This gives curses an output
// of its own, which is pointed at memory while an update is made; the
// update then goes to the terminal in one write.
class FrameOutput {
 public:
  explicit FrameOutput(int terminalFd);
  ~FrameOutput();
  FrameOutput(const FrameOutput&) = delete;
  FrameOutput& operator=(const FrameOutput&) = delete;

  // The stream to hand to curses; nullptr if none could be made.
  FILE* CursesOutput() const { return curses_output_; }

  // Runs the update with curses' output gathered, then sends it.
  void Gather(const std::function<void()>& update);

 private:
  void Send(size_t length);

  int terminal_fd_;
  int curses_fd_;  // what curses writes to: the terminal, or memory during an update
  int frame_fd_;   // the memory, or -1 where there is none and curses writes directly
  FILE* curses_output_ = nullptr;
  std::string frame_;
};
