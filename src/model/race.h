#pragma once

#include <span>
#include <vector>

#include "model/step_record.h"

// Several methods on the same few elements, side by side, timed by the
// course's unit of work, the step: at each race step every method that has
// not finished makes its next comparison, with the exchange that follows
// it. A method's race lasts exactly as many steps as it makes comparisons,
// and the one that needs the fewest finishes first.

struct RaceLane {
  StepRecord Record;
};

struct Race {
  std::vector<RaceLane> Lanes;  // in the order the methods were given
};

// Records each of the methods on the first n values.
Race StartRace(std::span<const MethodId> methods, const StepValues& values, int n);

// The race step of the lane's last comparison, at which it has finished.
int FinishOf(const RaceLane& lane);

// The places of the race: 0 before the first step, k after race step k,
// and one past the longest lane's finish for the ranking.
int RaceEnd(const Race& race);

// From the step of its last comparison on.
bool FinishedAt(const RaceLane& lane, int place);

// The step the lane made at race step k, none at the start or past its finish.
const RecordedStep* StepAt(const RaceLane& lane, int place);

// The elements and counts the lane has at a place of the race.
struct LaneState {
  StepValues Values{};
  SortCounts Counts;
};
LaneState StateAt(const RaceLane& lane, int place);

// The lane's place in the ranking, 1 for the first to finish; lanes that
// finish at the same step share a place, and the next place counts them
// all ("1., 1., 3.").
int RankOf(const Race& race, int lane);
