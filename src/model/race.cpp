#include "model/race.h"

#include <algorithm>

namespace {

// A step that compares starts a race step; an exchange of its own joins
// the comparison before it.
std::vector<int> RaceSteps(const StepRecord& record) {
  std::vector<int> made = {0};
  for (size_t step = 0; step < record.Steps.size(); ++step) {
    if (record.Steps[step].Step.Compared && step > 0)
      made.push_back(static_cast<int>(step));
  }
  made.push_back(static_cast<int>(record.Steps.size()));
  return made;
}

}  // namespace

Race StartRace(std::span<const int> methods, const StepValues& values, int n) {
  Race race;
  for (const int method : methods) {
    StepRecord record = RecordSteps(method, values, n);
    std::vector<int> made = RaceSteps(record);
    race.Lanes.push_back({std::move(record), std::move(made)});
  }
  return race;
}

int FinishOf(const RaceLane& lane) { return static_cast<int>(lane.Made.size()) - 1; }

int RaceEnd(const Race& race) {
  int longest = 0;
  for (const RaceLane& lane : race.Lanes) longest = std::max(longest, FinishOf(lane));
  return longest + 1;
}

bool FinishedAt(const RaceLane& lane, int place) { return place > FinishOf(lane); }

std::span<const RecordedStep> StepsAt(const RaceLane& lane, int place) {
  if (place < 1 || FinishedAt(lane, place)) return {};
  const std::span<const RecordedStep> steps(lane.Record.Steps);
  return steps.subspan(lane.Made[place - 1], lane.Made[place] - lane.Made[place - 1]);
}

LaneState StateAt(const RaceLane& lane, int place) {
  const int made = lane.Made[std::clamp(place, 0, FinishOf(lane))];
  if (made == 0) return {lane.Record.Start, {}};
  const RecordedStep& last = lane.Record.Steps[made - 1];
  return {last.Values, last.Counts};
}

int RankOf(const Race& race, int lane) {
  const int finish = FinishOf(race.Lanes.at(lane));
  return 1 + static_cast<int>(std::count_if(race.Lanes.begin(), race.Lanes.end(),
                                            [&](const RaceLane& other) { return FinishOf(other) < finish; }));
}
