#pragma once

// The step menu's actions, Method 1..5 in the sorting menu's order: the
// method sorts a copy of the first 25 elements of Pattern one step at a
// time, with the elements drawn as bars. Space makes a step, Enter runs on
// with one step per delay, "+" and "-" halve and double the delay, any
// other key pauses, Esc leaves at once. At the end the spinner turns until
// a key. Pattern and Working are left as they were.
template <int Method>
void StepEntry();

extern template void StepEntry<1>();
extern template void StepEntry<2>();
extern template void StepEntry<3>();
extern template void StepEntry<4>();
extern template void StepEntry<5>();

constexpr int StartDelay = 200;  // milliseconds between steps when running
constexpr int ShortestDelay = 10;
constexpr int LongestDelay = 1000;
