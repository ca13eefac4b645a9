#pragma once

#include <span>
#include <string>

#include "model/step_record.h"

// The few elements a lesson is shown on, typed or shuffled in the step
// view: they stay for every method until the teacher changes them. With
// none chosen (Size 0) the step view takes the first elements of Pattern,
// or the example while the array has never been filled.
struct LessonArray {
  StepValues Values{};
  int Size = 0;
  bool operator==(const LessonArray&) const = default;
};

// The values as a lesson: MinStepElements..MaxStepElements of them.
LessonArray LessonOf(std::span<const int> values);

// "5 3 8 1 9 2"
std::string LessonText(const LessonArray& lesson);

// The textbook's example, shown rather than 25 zeros of an array never filled.
constexpr LessonArray ExampleLesson{{5, 3, 8, 1, 9, 2}, 6};

// Where the lesson's elements came from, which the main menu names.
enum class LessonOrigin {
  None,            // none chosen: the array's first elements or the example
  Chosen,          // typed or shuffled in the step view during this run
  CommandLine,     // given when the program was started
  Kept,            // kept from an earlier run
  KeptUnreadable,  // none: what an earlier run kept could not be read
};
