/*
 * Starts the console on a fake device and checks that printed text lands in the window.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/fake_device.h"

TEST(ConsoleSmoke, WritesIntoTheWindow) {
  FakeClock clock;
  FakeDevice device(clock);
  StartConsole(device);
  PutText("Hi");
  EXPECT_EQ(RowBytes(CurrentScreen(), 1, 1, 3), "Hi ");
}
