#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/element_array.h"
#include "model/fill_table.h"
#include "model/step_record.h"

extern int32_t StartTime;
extern int32_t StopTime;
extern int32_t ElapsedTime;
extern ElementArray Pattern;  // as the last fill produced it
extern ElementArray Working;  // the copy that is listed
extern int16_t ArraySize;

// Which fill made Pattern and the size it filled; none before any fill.
struct LastFillRecord {
  const FillEntry* Fill = nullptr;
  int16_t Size = 0;
};
extern LastFillRecord LastFill;

// The few elements a lesson is shown on, typed or shuffled in the step
// view: they stay for every method until the teacher changes them. With
// none chosen (Size 0) the step view takes the first elements of Pattern.
struct LessonArray {
  StepValues Values{};
  int Size = 0;
};
extern LessonArray Lesson;

// The lesson's elements, or the first MaxStepElements of Pattern while the
// teacher has chosen none.
LessonArray LessonInUse();

// The command line's --seed, given at start-up: every fill then starts the
// random generator from it, so a fill gives the array of the table's rows
// of that seed. None: the fills go on from the generator as the clock
// seeded it.
extern std::optional<uint32_t> FillSeed;

// All of Pattern into Working, all 1000 positions whatever ArraySize is.
void CopyPatternToWorking();

// Every shared value back to zero, as at program start.
void ResetSharedState();
