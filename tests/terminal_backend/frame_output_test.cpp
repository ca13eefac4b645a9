#include "terminal_backend/frame_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "runtime/break_flags.h"
#include "terminal_backend/terminal_signals.h"

namespace {

// A terminal that is slow to take output: its descriptor is non-blocking,
// holds one page, and its reader takes a few bytes at a time, so writes
// come back short or with EAGAIN in between.
TEST(FrameOutput, AFrameArrivesWholeThroughShortWritesAndEagain) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  std::string frame;
  for (int i = 0; frame.size() < 50'000; ++i) frame += "cell " + std::to_string(i) + ";";

  std::string received;
  std::thread reader([&] {
    char bytes[7];
    for (ssize_t got; (got = read(ends[0], bytes, sizeof bytes)) > 0;) {
      received.append(bytes, static_cast<size_t>(got));
      pollfd fd{ends[0], POLLIN, 0};
      poll(&fd, 1, 0);  // a moment between reads, as a slow link has
    }
  });
  bool reached = false;
  {
    FrameOutput output(ends[1]);
    reached = output.Send(frame);
    close(ends[1]);
  }
  reader.join();
  close(ends[0]);
  EXPECT_TRUE(reached);
  ASSERT_EQ(received.size(), frame.size());
  EXPECT_TRUE(received == frame) << "bytes lost or repeated";
}

// The thread sits in poll(): where a frame waits for a full terminal to take more.
bool WaitingInPoll(pid_t thread) {
  std::ifstream file("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long number = -1;
  file >> number;
  return number == SYS_poll || number == SYS_ppoll;
}

// A terminal left non-blocking whose reader has stopped: the frame waits
// for room, and a SIGTERM must end the wait, or kill would not end the program.
TEST(FrameOutput, ATerminatingSignalEndsTheWaitForRoom) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (write(ends[1], filler.data(), filler.size()) > 0) {
  }
  ASSERT_TRUE(InstallTerminalSignals());

  const pthread_t sender = pthread_self();
  const pid_t senderId = static_cast<pid_t>(syscall(SYS_gettid));
  std::atomic<bool> returned = false;
  bool drained = false;
  std::thread killer([&] {
    while (!returned && !WaitingInPoll(senderId)) usleep(1000);
    if (returned) return;
    pthread_kill(sender, SIGTERM);
    // A wait that goes on is ended from here, so the test fails instead of hanging.
    for (int i = 0; i < 20'000 && !returned; ++i) usleep(1000);
    if (returned) return;
    drained = true;
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    char bytes[4096];
    while (!returned) {
      if (read(ends[0], bytes, sizeof bytes) <= 0) usleep(1000);
    }
  });
  bool reached = true;
  {
    FrameOutput output(ends[1]);
    reached = output.Send(filler);
    EXPECT_TRUE(output.Stalled());
  }
  returned = true;
  killer.join();
  RestoreTerminalSignals();
  EXPECT_EQ(TakeSignalStop(), SIGTERM);
  close(ends[0]);
  close(ends[1]);
  EXPECT_FALSE(reached);
  EXPECT_FALSE(drained) << "the frame went on waiting for room after SIGTERM";
}

// The last words after a stall go out without waiting, but the descriptor
// is the shell's too: it must be blocking again afterwards, or the shell's
// next read fails and it exits.
TEST(FrameOutput, TheLeaveSequenceGivesTheDescriptorBackAsItWas) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  const int flags = fcntl(ends[1], F_GETFL);
  {
    FrameOutput output(ends[1]);
    output.Leave("bye");
  }
  EXPECT_EQ(fcntl(ends[1], F_GETFL), flags);
  char bytes[8] = {};
  EXPECT_EQ(read(ends[0], bytes, sizeof bytes), 3);
  EXPECT_STREQ(bytes, "bye");
  close(ends[0]);
  close(ends[1]);
}

TEST(FrameOutput, ATerminalThatIsGoneIsReported) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  close(ends[0]);
  signal(SIGPIPE, SIG_IGN);
  FrameOutput output(ends[1]);
  EXPECT_FALSE(output.Send("frame"));
  close(ends[1]);
}

}  // namespace
