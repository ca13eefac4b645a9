#include "model/race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "model/method_table.h"
#include "model/sort_methods.h"
#include "support/classic_methods.h"

namespace {

Race RaceOn(const std::vector<int>& values, std::span<const MethodId> methods = AllMethods) {
  StepValues kept{};
  std::copy(values.begin(), values.end(), kept.begin());
  return StartRace(methods, kept, static_cast<int>(values.size()));
}

// The pair a lane compared at a race step and what it exchanged: "4-6" a
// comparison found not greater, "1>2x" greater and exchanged, "4-6+x1-4"
// another pair exchanged after it.
std::string PairsAt(const RaceLane& lane, int place) {
  const RecordedStep* kept = StepAt(lane, place);
  if (kept == nullptr) return "";
  const SortStep& step = kept->Step;
  std::string text = std::to_string(step.First) + (step.Holds ? ">" : "-") + std::to_string(step.Second);
  if (step.ExchangedComparedPair()) return text + "x";
  if (step.Exchanged())
    text += "+x" + std::to_string(step.Exchange.First) + "-" + std::to_string(step.Exchange.Second);
  return text;
}

// Each method's finish is its number of comparisons, its final counts are
// a sort page's, and the places go by the finish, ties sharing a place:
// on the textbook's example, of the classic methods, insertion is first
// and the other four share second place; on an array out of order only at its start the improved
// bubble and insertion tie for first and the next place is third.
TEST(Race, MethodsFinishByTheirComparisonsAndTiesSharePlaces) {
  struct Case {
    std::vector<int> values;
    std::array<int, ClassicMethods.size()> finishes, ranks;
  };
  for (const Case& c : {Case{{5, 3, 8, 1, 9, 2}, {15, 15, 15, 15, 11}, {2, 2, 2, 2, 1}},
                        Case{{2, 1, 3, 4, 5, 6}, {15, 15, 15, 5, 5}, {3, 3, 3, 1, 1}},
                        Case{{1, 2}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
                        Case{{4, 3, 2, 1}, {6, 6, 6, 6, 6}, {1, 1, 1, 1, 1}},
                        Case{{1, 2, 3, 4, 5}, {10, 10, 10, 4, 4}, {3, 3, 3, 1, 1}}}) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    const Race race = RaceOn(c.values, ClassicMethods);
    ASSERT_EQ(race.Lanes.size(), ClassicMethods.size());
    for (int lane = 0; lane < static_cast<int>(ClassicMethods.size()); ++lane) {
      SCOPED_TRACE(MethodOf(ClassicMethods[lane]).Token);
      const RaceLane& run = race.Lanes[lane];
      EXPECT_EQ(FinishOf(run), c.finishes[lane]);
      EXPECT_EQ(RankOf(race, lane), c.ranks[lane]);
      ElementArray counted;
      std::copy(c.values.begin(), c.values.end(), counted.All().begin());
      const int n = static_cast<int>(c.values.size());
      EXPECT_EQ(StateAt(run, RaceEnd(race)).Counts, CountedSort(ClassicMethods[lane], counted, n));
      EXPECT_TRUE(std::equal(counted.All().begin(), counted.All().begin() + n, StateAt(run, RaceEnd(race)).Values.begin()));
    }
    EXPECT_EQ(RaceEnd(race), *std::max_element(c.finishes.begin(), c.finishes.end()) + 1);
  }
}

// A lane's race step k is its record's step k: one comparison with what
// follows it, each once and in order; the lane's counts after race step k
// are those of its step k, and it has finished from its last step on.
TEST(Race, EachRaceStepIsOneComparisonWithWhatFollowsIt) {
  const std::vector<int> values = {7, -3, 0, 7, -3, 12, 5, 5, 1, -8, 2, 9, 0, 4, 3, 11, -1, 6, 10, -5, 8, 13, -2, 14, 7};
  const Race race = RaceOn(values);
  ASSERT_EQ(race.Lanes.size(), AllMethods.size());
  for (const RaceLane& lane : race.Lanes) {
    SCOPED_TRACE(MethodOf(lane.Record.Method).Token);
    ElementArray counted;
    std::copy(values.begin(), values.end(), counted.All().begin());
    EXPECT_EQ(StateAt(lane, RaceEnd(race)).Counts,
              CountedSort(lane.Record.Method, counted, static_cast<int>(values.size())));
    std::vector<RecordedStep> replay;
    EXPECT_EQ(StepAt(lane, 0), nullptr);
    for (int place = 1; place <= RaceEnd(race); ++place) {
      EXPECT_EQ(FinishedAt(lane, place), place >= FinishOf(lane)) << place;
      const RecordedStep* made = StepAt(lane, place);
      if (made == nullptr) {
        EXPECT_GT(place, FinishOf(lane));
        EXPECT_EQ(StateAt(lane, place).Values, lane.Record.Steps.back().Values);
        continue;
      }
      replay.push_back(*made);
      EXPECT_EQ(StateAt(lane, place).Counts, made->Counts);
      EXPECT_EQ(StateAt(lane, place).Counts.Comparisons, place);
      EXPECT_EQ(StateAt(lane, place).Values, made->Values);
    }
    EXPECT_EQ(replay, lane.Record.Steps);
  }
}

// The classic methods' pairs at race steps of the textbook's example, traced by hand:
// minimum selection's last comparison of a pass and the exchange of the
// minimum into place, also with itself, ride one race step; insertion
// finishes at step 11, and every method at step 15.
TEST(Race, EveryMethodComparesAtEveryStep) {
  const Race race = RaceOn({5, 3, 8, 1, 9, 2}, ClassicMethods);
  const auto pairs = [&](int place) {
    std::string text;
    for (const RaceLane& lane : race.Lanes) text += (&lane == &race.Lanes[0] ? "" : " | ") + PairsAt(lane, place);
    return text;
  };
  EXPECT_EQ(pairs(1), "1>2x | 1>2 | 1>2x | 1>2x | 1>2x");
  EXPECT_EQ(pairs(2), "1-3 | 2-3 | 2-3 | 2-3 | 2-3");
  EXPECT_EQ(pairs(5), "1-6 | 4-6+x1-4 | 5>6x | 5>6x | 1>2x");
  EXPECT_EQ(pairs(11), "3-5 | 4-5 | 2-3 | 2-3 | 1-2");
  EXPECT_TRUE(FinishedAt(race.Lanes[4], 11));
  EXPECT_FALSE(FinishedAt(race.Lanes[4], 10));
  EXPECT_EQ(pairs(12), "3>6x | 4>6+x3-6 | 3>4x | 3>4x | ");
  EXPECT_EQ(pairs(14), "4>6x | 4-6+x4-4 | 2>3x | 2>3x | ");
  EXPECT_EQ(pairs(15), "5>6x | 5>6x | 1-2 | 1-2 | ");
  EXPECT_EQ(pairs(16), " |  |  |  | ");
}

TEST(Race, TwoMethodsRunTheSameClock) {
  constexpr std::array pair = {MethodId::Bubble, MethodId::ImprovedBubble};
  const Race race = RaceOn({2, 1, 3, 4, 5, 6}, pair);
  ASSERT_EQ(race.Lanes.size(), 2u);
  EXPECT_EQ(race.Lanes[0].Record.Method, MethodId::Bubble);
  EXPECT_EQ(FinishOf(race.Lanes[0]), 15);
  EXPECT_EQ(FinishOf(race.Lanes[1]), 5);
  EXPECT_TRUE(FinishedAt(race.Lanes[1], 5));
  EXPECT_FALSE(FinishedAt(race.Lanes[1], 4));
  EXPECT_FALSE(FinishedAt(race.Lanes[0], 6));
  EXPECT_EQ(RaceEnd(race), 16);
}

}  // namespace
