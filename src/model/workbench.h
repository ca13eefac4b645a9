#pragma once

#include <cstdint>
#include <optional>

#include "model/element_array.h"
#include "model/fill_table.h"
#include "model/step_record.h"
#include "runtime/clock.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"

// Which fill made Pattern and the size it filled; none before any fill.
struct LastFillRecord {
  const FillEntry* Fill = nullptr;
  int16_t Size = 0;
};

// The few elements a lesson is shown on, typed or shuffled in the step
// view: they stay for every method until the teacher changes them. With
// none chosen (Size 0) the step view takes the first elements of Pattern,
// or the example while the array has never been filled.
struct LessonArray {
  StepValues Values{};
  int Size = 0;
  bool operator==(const LessonArray&) const = default;
};

// The textbook's example, shown rather than 25 zeros of an array never filled.
constexpr LessonArray ExampleLesson{{5, 3, 8, 1, 9, 2}, 6};

// Where the lesson's elements came from, which the main menu names.
enum class LessonOrigin {
  None,        // none chosen: the array's first elements or the example
  Chosen,      // typed or shuffled in the step view during this run
  CommandLine, // given when the program was started
  Kept,        // kept from an earlier run
  KeptUnreadable,  // none: what an earlier run kept could not be read
};

// Everything the workbench's pages work on, for one run of the program:
// one object, handed by reference to each page the menus open. A new
// object is the program's start: every value zero, the generator unseeded.
struct Workbench {
  // The clocks the pages read, never null: the time of day for a timed
  // sort's hundredths and the generator's seed, the monotonic clock for the
  // precise times. They outlive the workbench.
  Workbench(Clock& timeOfDay, MonotonicClock& monotonic) : TimeOfDay(&timeOfDay), Monotonic(&monotonic) {}
  Clock* TimeOfDay;
  MonotonicClock* Monotonic;

  ElementArray Pattern;  // as the last fill produced it
  ElementArray Working;  // the copy that is listed
  int16_t ArraySize = 0;

  // The clock readings around a timed sort, in hundredths of a second
  // since midnight, and their difference.
  int32_t StartTime = 0;
  int32_t StopTime = 0;
  int32_t ElapsedTime = 0;

  LastFillRecord LastFill;
  LessonArray Lesson;
  LessonOrigin LessonFrom = LessonOrigin::None;

  // The command line's --seed: every fill then starts the generator from
  // it, so a fill gives the array of the table's rows of that seed. None:
  // the fills go on from the generator as the clock seeded it.
  std::optional<uint32_t> FillSeed;
  RandomGenerator Random;

  // All of Pattern into Working, all 1000 positions whatever ArraySize is.
  void CopyPatternToWorking() { Working.All() = Pattern.All(); }

  // The lesson's elements, or while the teacher has chosen none the first
  // MaxStepElements of Pattern, or the example before any fill.
  LessonArray LessonInUse() const;
  bool LessonIsExample() const { return Lesson.Size == 0 && NeverFilled(); }

  // Pattern is all zeros: no fill has written it.
  bool NeverFilled() const { return LastFill.Fill == nullptr; }
};
