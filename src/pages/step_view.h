#pragma once

#include "text_screen/console.h"

#include "model/workbench.h"

// The step menu's page for method 1..5, in the sorting menu's order: the
// method sorts a copy of the lesson's elements (the first 25 elements of
// Pattern until the teacher types or shuffles others), run once to its
// end and then shown step by step, forward and back, beside its text.
// Space or Right makes a step, Backspace or Left takes one back, Home and
// End go to the start and the end; Enter runs on with one step per delay,
// "+" and "-" halve and double the delay, any other key pauses. "A" asks
// for the teacher's own elements, "K" shuffles the values 1..K; "T" turns
// prediction on and off (see StepPrediction); F1 shows
// the keys, Esc leaves at once. Elements typed or shuffled stay the
// lesson's for every method. Pattern and Working are left as they were.
void StepEntry(Console& console, Workbench& bench, int method);

constexpr int StartDelay = 200;  // milliseconds between steps when running
constexpr int ShortestDelay = 10;
constexpr int LongestDelay = 1000;
