/*
 * Records each method once on the same values, then reads finish, state, step and rank at any
 * place from those records without sorting again; a lane's finish is its count of steps.
 */
#include "model/race.h"

#include <algorithm>

Race StartRace(std::span<const MethodId> methods, const StepValues& values, int n) {
  Race race;
  for (const MethodId method : methods) race.Lanes.push_back({RecordSteps(method, values, n)});
  return race;
}

int FinishOf(const RaceLane& lane) { return static_cast<int>(lane.Record.Steps.size()); }

int RaceEnd(const Race& race) {
  int longest = 0;
  for (const RaceLane& lane : race.Lanes) longest = std::max(longest, FinishOf(lane));
  return longest + 1;
}

bool FinishedAt(const RaceLane& lane, int place) { return place >= FinishOf(lane); }

const RecordedStep* StepAt(const RaceLane& lane, int place) {
  if (place < 1 || place > FinishOf(lane)) return nullptr;
  return &lane.Record.Steps[place - 1];
}

LaneState StateAt(const RaceLane& lane, int place) {
  // Past its finish a lane keeps its last step's array, and at place 0 or below it shows the start
  // with zero counts.
  const int made = std::clamp(place, 0, FinishOf(lane));
  if (made == 0) return {lane.Record.Start, {}};
  const RecordedStep& last = lane.Record.Steps[made - 1];
  return {last.Values, last.Counts};
}

int RankOf(const Race& race, int lane) {
  const int finish = FinishOf(race.Lanes.at(lane));
  // Only strictly earlier finishers count, so finishes 5, 3 and 3 rank 3, 1 and 1.
  return 1 + static_cast<int>(std::count_if(race.Lanes.begin(), race.Lanes.end(),
                                            [&](const RaceLane& other) { return FinishOf(other) < finish; }));
}
