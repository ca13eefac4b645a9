/*
 * Records a method's run on a few elements step by step: the stepping watch hands each whole step
 * to a keeper, which adds running counts, the second array as the moves into it left it, and a
 * copy of the array. Finish must follow the sort, since the last comparison's step waits for it.
 */
#include "model/step_record.h"

#include <algorithm>

namespace {

struct StepKeeper {
  StepRecord& Record;
  SortCounts Counts;
  void operator()(const SortStep& step, const ElementArray& a) {
    ++Counts.Comparisons;
    if (step.Exchanged()) {
      ++Counts.Exchanges;
      Counts.Moves += MovesPerExchange;
    }
    Counts.Moves += static_cast<long>(step.Moves.size());
    for (const StepMove& move : step.Moves) {
      // Only moves into B change it; its positions count from 1, so B[3] lands at index 2.
      if (!InSecond(move.To)) continue;
      Second.at(PositionInSecond(move.To) - 1) = move.Value;
      SecondWritten.set(PositionInSecond(move.To) - 1);
    }
    RecordedStep kept{step, {}, Second, SecondWritten, Counts};
    std::copy_n(a.All().begin(), Record.Size, kept.Values.begin());
    Record.Steps.push_back(kept);
  }
  StepValues Second{};  // B as the moves into it left it
  std::bitset<MaxStepElements> SecondWritten;
};

}  // namespace

StepRecord RecordSteps(MethodId method, const StepValues& values, int n) {
  StepRecord record{method, CheckRange(n, MinStepElements, MaxStepElements), values, {}};
  ElementArray a;
  std::copy_n(values.begin(), record.Size, a.All().begin());
  StepKeeper keeper{record, {}, {}, {}};
  SteppingWatch watch(keeper);
  SortWith(method, a, record.Size, watch);
  watch.Finish(a);
  return record;
}
