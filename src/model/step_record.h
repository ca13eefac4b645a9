#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/sort_methods.h"
#include "model/sort_steps.h"

// A method's whole run on a few elements, kept step by step, so that the
// step view can go back as easily as forward: at 25 elements a method
// makes at most 300 comparisons.

constexpr int MinStepElements = 2;
constexpr int MaxStepElements = 25;

using StepValues = std::array<int16_t, MaxStepElements>;  // positions 1..n at 0..n-1

struct RecordedStep {
  SortStep Step;
  StepValues Values{};  // the elements after the step
  StepValues Second{};  // the second array's after the step, where the method has one
  std::bitset<MaxStepElements> SecondWritten;  // which of them were written so far
  SortCounts Counts;    // the comparisons and exchanges up to this step
  friend bool operator==(const RecordedStep&, const RecordedStep&) = default;
};

struct StepRecord {
  MethodId Method = MethodId::SimpleExchange;
  int Size = 0;  // n, MinStepElements..MaxStepElements
  StepValues Start{};
  std::vector<RecordedStep> Steps;
};

// Runs the method on the first n values, with the code the sort
// page times, and keeps every step.
StepRecord RecordSteps(MethodId method, const StepValues& values, int n);
