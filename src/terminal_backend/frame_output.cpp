#include "terminal_backend/frame_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/break_flags.h"
#include "terminal_backend/terminal_signals.h"

namespace {

// Room for any frame of an 80x25 screen many times over; memory is taken
// only as far as frames reach.
constexpr size_t MappedBytes = 1 << 20;

}  // namespace

FrameOutput::FrameOutput(int terminalFd)
    : terminal_fd_(terminalFd),
      curses_fd_(fcntl(terminalFd, F_DUPFD_CLOEXEC, 3)),
      frame_fd_(memfd_create("sortbench-frame", MFD_CLOEXEC)) {
  if (curses_fd_ >= 0) curses_output_ = fdopen(curses_fd_, "w");
  // A spinner step is a frame ten times a second: reading it through a
  // mapping, with curses writing to memory all along, spares the system
  // calls that would otherwise cost more than the step.
  if (frame_fd_ >= 0 && ftruncate(frame_fd_, MappedBytes) == 0) {
    void* mapped = mmap(nullptr, MappedBytes, PROT_READ, MAP_SHARED, frame_fd_, 0);
    if (mapped != MAP_FAILED) frame_ = static_cast<const char*>(mapped);
  }
}

FrameOutput::~FrameOutput() {
  if (frame_ != nullptr) munmap(const_cast<char*>(frame_), MappedBytes);
  if (curses_output_ != nullptr)
    std::fclose(curses_output_);
  else if (curses_fd_ >= 0)
    close(curses_fd_);
  if (frame_fd_ >= 0) close(frame_fd_);
}

bool FrameOutput::Gather(const std::function<void()>& update) {
  // Curses starts on the terminal, which it needs to set the modes; from
  // the first update on its output stays in memory.
  if (!attached_) attached_ = frame_ != nullptr && dup3(frame_fd_, curses_fd_, O_CLOEXEC) >= 0;
  if (!attached_) {
    update();
    return true;
  }
  update();
  const off_t length = lseek(frame_fd_, 0, SEEK_CUR);
  lseek(frame_fd_, 0, SEEK_SET);
  if (stalled_) return false;
  if (length <= 0) return true;
  // Frames beyond the mapping never come from an 80x25 screen; such a
  // frame is not sent, and the next paint is a full one.
  return static_cast<size_t>(length) <= MappedBytes && Send(std::string_view(frame_, static_cast<size_t>(length)));
}

void FrameOutput::Direct(const std::function<void()>& work) {
  // After a stall the terminal gets nothing that could wait.
  if (!attached_ || stalled_) {
    work();
    return;
  }
  dup3(terminal_fd_, curses_fd_, O_CLOEXEC);
  work();
  dup3(frame_fd_, curses_fd_, O_CLOEXEC);
}

bool FrameOutput::Send(std::string_view bytes) {
  if (stalled_) return false;
  for (size_t sent = 0; sent < bytes.size();) {
    // A terminating signal or the break does not restart a write: a stalled
    // reader would otherwise keep the program from ending.
    if (StopPending()) {
      stalled_ = true;
      return false;
    }
    const ssize_t written = write(terminal_fd_, bytes.data() + sent, bytes.size() - sent);
    if (written > 0) {
      sent += static_cast<size_t>(written);
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Left non-blocking by some earlier program, or a slow link.
      if (!WaitForRoom()) {
        stalled_ = true;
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
    if (StopPending()) return false;
    if (ready < 0 && errno != EINTR) return false;
    // Other signals are the device's to act on; their flags stay set.
    if (ready > 0 && fds[1].revents != 0) DrainSignalWake();
    if (ready > 0 && fds[0].revents != 0) return true;
  }
}

void WriteWithoutWaiting(int fd, std::string_view bytes) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return;
  [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
  fcntl(fd, F_SETFL, flags);
}
