#pragma once

#include "text_screen/console.h"

#include "model/method_table.h"
#include "model/workbench.h"
#include "pages/step_navigation.h"

// The step menu's page for a method: the method sorts a copy of the lesson's elements (the first 25 elements of
// Pattern until the teacher types or shuffles others), run once to its
// end and then shown step by step, forward and back, beside its text,
// with the keys every stepped view shares. "A" asks for the teacher's own
// elements, "K" shuffles the values 1..K; "T" turns prediction on and off
// (see StepPrediction); "V" opens the race of the methods on them, "P"
// and another method's hot letter steps the two together. Elements typed or
// shuffled stay the lesson's for every method.
// Pattern and Working are left as they were.
void ShowStepView(Console& console, Workbench& bench, MethodId method);
