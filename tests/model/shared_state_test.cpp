#include <gtest/gtest.h>

#include "model/shared_state.h"
#include "runtime/program_stop.h"
#include "support/fake_device.h"
#include "text_screen/console.h"

TEST(SharedStateTest, PositionsOutside1To1000StopWithError201) {
  // A failed check flushes the console on its way out: it must show on a
  // device that lives, not on one a test before this one left behind.
  FakeClock clock;
  FakeDevice device(clock);
  StartConsole(device);
  ResetSharedState();
  for (int position : {0, -1, 1001}) {
    try {
      Pattern[position] = 1;
      FAIL() << position;
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.Status, 201) << position;
    }
  }
  Pattern[1] = 5;
  Pattern[1000] = 7;
  EXPECT_EQ(Pattern[1], 5);
  EXPECT_EQ(Pattern[1000], 7);
}

TEST(SharedStateTest, CopyMovesAllPositionsWhateverTheSize) {
  ResetSharedState();
  ArraySize = 100;
  Pattern[100] = 1;
  Pattern[1000] = -1998;
  CopyPatternToWorking();
  EXPECT_EQ(Working[100], 1);
  EXPECT_EQ(Working[1000], -1998);
  ResetSharedState();
  EXPECT_EQ(Working[1000], 0);
  EXPECT_EQ(ArraySize, 0);
}
