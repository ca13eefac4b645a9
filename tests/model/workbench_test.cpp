#include "model/workbench.h"

#include <gtest/gtest.h>

#include "runtime/program_stop.h"
#include "support/fake_device.h"
#include "support/fake_monotonic_clock.h"
#include "text_screen/console.h"

TEST(Workbench, PositionsOutside1To1000StopWithError201) {
  // A failed check flushes the console on its way out: it must show on a
  // device that lives, not on one a test before this one left behind.
  FakeTimeOfDayClock clock;
  FakeDevice device(clock);
  Console console(device);
  FakeMonotonicClock monotonic;
  Workbench bench(clock, monotonic);
  for (int position : {0, -1, 1001}) {
    try {
      bench.Pattern[position] = 1;
      FAIL() << position;
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.Status, 201) << position;
    }
  }
  bench.Pattern[1] = 5;
  bench.Pattern[1000] = 7;
  EXPECT_EQ(bench.Pattern[1], 5);
  EXPECT_EQ(bench.Pattern[1000], 7);
}

TEST(Workbench, CopyMovesAllPositionsWhateverTheSize) {
  FakeTimeOfDayClock clock;
  FakeMonotonicClock monotonic;
  Workbench bench(clock, monotonic);
  EXPECT_EQ(bench.ArraySize, 0);
  EXPECT_EQ(bench.Working[1000], 0);
  bench.ArraySize = 100;
  bench.Pattern[100] = 1;
  bench.Pattern[1000] = -1998;
  bench.CopyPatternToWorking();
  EXPECT_EQ(bench.Working[100], 1);
  EXPECT_EQ(bench.Working[1000], -1998);
}
