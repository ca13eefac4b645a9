#include "model/fill_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/shared_state.h"
#include "pages/fill_generators.h"
#include "runtime/random.h"
#include "support/random_seed.h"
#include "support/scenario.h"

namespace {

struct RuleOfPage {
  const char* name;
  void (*page)();
  FillRule rule;
};

constexpr RuleOfPage Pages[] = {
    {"ascending", FillAscending, AscendingRule},           {"descending", FillDescending, DescendingRule},
    {"identical", FillIdentical, IdenticalRule},           {"random", FillRandom, RandomRule},
    {"nearly sorted", FillNearlySorted, NearlySortedRule},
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
        s.CallFillPage(p.page, seed, n);
        ASSERT_FALSE(s.ScriptRanOut);
        const uint32_t state_after_page = RandomState;

        ElementArray filled;
        RandomState = seed;
        p.rule(filled, n);
        EXPECT_EQ(RandomState, state_after_page);
        for (int i = 1; i <= n; ++i) ASSERT_EQ(filled[i], Pattern[i]) << "position " << i;
        for (int i = n + 1; i <= MaxArraySize; ++i) ASSERT_EQ(filled[i], 0) << "position " << i;
      }
    }
  }
}

}  // namespace
