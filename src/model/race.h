#pragma once

#include <span>
#include <vector>

#include "model/step_record.h"

// Several methods on the same few elements, side by side, timed by the
// course's unit of work: at each race step every method that has not
// finished makes its next comparison, with the exchange that follows it.
// Minimum selection's exchange at the end of a pass rides along with the
// pass's last comparison, so a method's race lasts exactly as many steps as
// it makes comparisons, and the one that needs the fewest finishes first.

// One method's run in the race: its recorded steps, and how many of them
// race step k has made, for k = 0 up to the step of its last comparison.
struct RaceLane {
  StepRecord Record;
  std::vector<int> Made;
};

struct Race {
  std::vector<RaceLane> Lanes;  // in the order the methods were given
};

// Records each of the methods on the first n values.
Race StartRace(std::span<const int> methods, const StepValues& values, int n);

// The race step of the lane's last comparison; past it the lane has finished.
int FinishOf(const RaceLane& lane);

// The places of the race: 0 before the first step, k after race step k,
// and one past the longest lane's finish when every lane has finished.
int RaceEnd(const Race& race);

bool FinishedAt(const RaceLane& lane, int place);

// The steps the lane made at race step k: a comparison, then any exchanges
// of its own that follow it; none at the start or once it has finished.
std::span<const RecordedStep> StepsAt(const RaceLane& lane, int place);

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
