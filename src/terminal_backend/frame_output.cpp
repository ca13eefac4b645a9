#include "terminal_backend/frame_output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/break_flags.h"
#include "terminal_backend/terminal_signals.h"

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
