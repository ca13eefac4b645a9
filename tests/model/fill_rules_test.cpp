#include "model/fill_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/workbench.h"
#include "pages/fill_page.h"
#include "runtime/random.h"
#include "support/random_seed.h"
#include "support/scenario.h"

namespace {

struct RuleOfPage {
  const char* name;
  int fill;  // the filling menu's page for it
  FillRule rule;
};

constexpr RuleOfPage Pages[] = {
    {"ascending", 1, AscendingRule}, {"descending", 2, DescendingRule}, {"identical", 3, IdenticalRule},
    {"random", 4, RandomRule},       {"nearly sorted", 5, NearlySortedRule},
};

// The command-line table fills by the rules alone, so each rule must give,
// from the same generator state, the array its page leaves in Pattern and
// make the same draws.
TEST(FillRules, GiveWhatTheirPagesFillFromTheSameState) {
  for (const RuleOfPage& p : Pages) {
    for (uint32_t seed : TestSeeds({0u, 7u, 504958253u, 0xDEADBEEFu})) {
      for (int16_t n : {int16_t{100}, int16_t{109}, int16_t{1000}}) {
        SCOPED_TRACE(::testing::Message() << p.name << ", size " << n << ", " << SeedNote(seed));
        Scenario s;
        s.CallFillPage(p.fill, seed, n);
        ASSERT_FALSE(s.ScriptRanOut);

        ElementArray filled;
        RandomGenerator random{seed};
        p.rule(filled, n, random);
        EXPECT_EQ(random.State, s.Bench.Random.State);
        for (int i = 1; i <= n; ++i) ASSERT_EQ(filled[i], s.Bench.Pattern[i]) << "position " << i;
        for (int i = n + 1; i <= MaxArraySize; ++i) ASSERT_EQ(filled[i], 0) << "position " << i;
      }
    }
  }
}

}  // namespace
