#include "terminal/frame_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>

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
    ASSERT_NE(output.CursesOutput(), nullptr);
    reached = output.Gather([&] {
      std::fwrite(frame.data(), 1, frame.size(), output.CursesOutput());
      std::fflush(output.CursesOutput());
    });
    close(ends[1]);
  }
  reader.join();
  close(ends[0]);
  EXPECT_TRUE(reached);
  ASSERT_EQ(received.size(), frame.size());
  EXPECT_TRUE(received == frame) << "bytes lost or repeated";
}

TEST(FrameOutput, ATerminalThatIsGoneIsReported) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  close(ends[0]);
  signal(SIGPIPE, SIG_IGN);
  FrameOutput output(ends[1]);
  EXPECT_FALSE(output.Gather([&] {
    std::fputs("frame", output.CursesOutput());
    std::fflush(output.CursesOutput());
  }));
  close(ends[1]);
}

}  // namespace
