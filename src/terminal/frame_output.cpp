#include "terminal/frame_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "console/break_flags.h"
#include "terminal/terminal_signals.h"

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

bool FrameOutput::Gather(const std::function<void()>& update) {
  if (frame_fd_ < 0 || lseek(frame_fd_, 0, SEEK_SET) != 0 || dup3(frame_fd_, curses_fd_, O_CLOEXEC) < 0) {
    update();
    return true;
  }
  update();
  if (stalled_) return false;
  const off_t length = lseek(frame_fd_, 0, SEEK_CUR);
  dup3(terminal_fd_, curses_fd_, O_CLOEXEC);
  return length <= 0 || Send(static_cast<size_t>(length));
}

bool FrameOutput::Send(size_t length) {
  frame_.resize(length);
  if (pread(frame_fd_, frame_.data(), length, 0) != static_cast<ssize_t>(length)) return false;
  for (size_t sent = 0; sent < length;) {
    // A terminating signal does not restart a write: a stalled reader
    // would otherwise keep the program from ending.
    if (SignalStopRequested()) {
      GiveUpOnTheTerminal();
      return false;
    }
    const ssize_t written = write(terminal_fd_, frame_.data() + sent, length - sent);
    if (written > 0) {
      sent += static_cast<size_t>(written);
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Left non-blocking by some earlier program, or a slow link.
      if (!WaitForRoom()) {
        GiveUpOnTheTerminal();
        return false;
      }
    } else if (written == 0 || errno != EINTR) {
      return false;  // the terminal has gone; the next read notices
    }
  }
  return true;
}

bool FrameOutput::WaitForRoom() {
  for (;;) {
    pollfd fds[2] = {{terminal_fd_, POLLOUT, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int ready = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, -1);
    if (SignalStopRequested()) return false;
    if (ready < 0 && errno != EINTR) return false;
    // Other signals are the device's to act on; their flags stay set.
    if (ready > 0 && fds[1].revents != 0) DrainSignalWake();
    if (ready > 0 && fds[0].revents != 0) return true;
  }
}

void FrameOutput::GiveUpOnTheTerminal() {
  stalled_ = true;
  // Curses keeps writing on every update and when it leaves; none of that
  // may wait for a reader who is not reading.
  if (frame_fd_ >= 0) dup3(frame_fd_, curses_fd_, O_CLOEXEC);
}

void FrameOutput::Leave(std::string_view bytes) {
  // The file description is shared with the shell: non-blocking only for
  // this one write.
  const int flags = fcntl(terminal_fd_, F_GETFL);
  if (flags < 0 || fcntl(terminal_fd_, F_SETFL, flags | O_NONBLOCK) < 0) return;
  [[maybe_unused]] const ssize_t written = write(terminal_fd_, bytes.data(), bytes.size());
  fcntl(terminal_fd_, F_SETFL, flags);
}
