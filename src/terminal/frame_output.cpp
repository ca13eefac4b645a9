#include "terminal/frame_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

FrameOutput::FrameOutput(int terminalFd)
    : terminal_fd_(terminalFd),
      curses_fd_(fcntl(terminalFd, F_DUPFD_CLOEXEC, 3)),
      frame_fd_(memfd_create("sortbench-frame", MFD_CLOEXEC)) {
  if (curses_fd_ >= 0) curses_output_ = fdopen(curses_fd_, "w");
}

FrameOutput::~FrameOutput() {
  if (curses_output_ != nullptr)
    std::fclose(curses_output_);
  else if (curses_fd_ >= 0)
    close(curses_fd_);
  if (frame_fd_ >= 0) close(frame_fd_);
}

void FrameOutput::Gather(const std::function<void()>& update) {
  if (frame_fd_ < 0 || lseek(frame_fd_, 0, SEEK_SET) != 0 || dup3(frame_fd_, curses_fd_, O_CLOEXEC) < 0) {
    update();
    return;
  }
  update();
  const off_t length = lseek(frame_fd_, 0, SEEK_CUR);
  dup3(terminal_fd_, curses_fd_, O_CLOEXEC);
  if (length > 0) Send(static_cast<size_t>(length));
}

void FrameOutput::Send(size_t length) {
  frame_.resize(length);
  if (pread(frame_fd_, frame_.data(), length, 0) != static_cast<ssize_t>(length)) return;
  for (size_t sent = 0; sent < length;) {
    const ssize_t written = write(terminal_fd_, frame_.data() + sent, length - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal has gone; the next read notices
    sent += static_cast<size_t>(written);
  }
}
