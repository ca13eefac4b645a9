// The least a turning spinner can cost: a process that does nothing but
// sleep 100 ms in poll() on its terminal and a pipe, as the program does,
// and write one spinner step's bytes each time. The spinner's CPU time and
// wake-ups are read against it.
#include <poll.h>
#include <unistd.h>

int main() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return 1;
  static const char Step[] = "\b\x1b(B\x1b[0;1m-\x1b(B\x1b[m";
  for (;;) {
    if (write(STDOUT_FILENO, Step, sizeof Step - 1) < 0) return 0;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {pipe_ends[0], POLLIN, 0}};
    if (poll(fds, 2, 100) > 0) return 0;  // any key ends it
  }
}
