#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/element_array.h"
#include "model/fill_table.h"
#include "model/lesson_array.h"
#include "model/method_table.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"
#include "runtime/time_of_day.h"

// Which fill made Pattern and the size it filled; none before any fill.
struct LastFillRecord {
  const FillEntry* Fill = nullptr;
  int16_t Size = 0;
};

// Everything the workbench's pages work on, for one run of the program:
// one object, handed by reference to each page the menus open. A new
// object is the program's start: every value zero, the generator unseeded.
struct Workbench {
  // The clocks the pages read, never null: the time of day for a timed
  // sort's hundredths and the generator's seed, the monotonic clock for the
  // precise times. They outlive the workbench.
  Workbench(TimeOfDayClock& timeOfDay, MonotonicClock& monotonic) : TimeOfDay(&timeOfDay), Monotonic(&monotonic) {}
  TimeOfDayClock* TimeOfDay;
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
  // The methods of the last race, which the next one offers again: at
  // first the six the school teaches.
  std::vector<MethodId> Racers = {MethodId::SimpleExchange, MethodId::MinimumSelection, MethodId::Bubble,
                                  MethodId::ImprovedBubble,  MethodId::Insertion,       MethodId::ImprovedInsertion};
  LessonArray Lesson;
  LessonOrigin LessonFrom = LessonOrigin::None;
  // Keeps a lesson the teacher has just chosen for the next run, at once,
  // so that a page closed before the program's end loses nothing; none
  // where nothing keeps it.
  std::function<void(const LessonArray&)> KeepChosenLesson;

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
  // Whether that is the example, which the view then says.
  bool LessonIsExample() const { return Lesson.Size == 0 && NeverFilled(); }

  // Pattern is all zeros: no fill has written it.
  bool NeverFilled() const { return LastFill.Fill == nullptr; }
};
