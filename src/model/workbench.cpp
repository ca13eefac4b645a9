/*
 * Picks the lesson's elements: the chosen lesson, else the example before any fill, else Pattern's
 * first MaxStepElements.
 */
#include "model/workbench.h"

#include <algorithm>

LessonArray Workbench::LessonInUse() const {
  if (Lesson.Size != 0) return Lesson;
  if (NeverFilled()) return ExampleLesson;
  LessonArray first{{}, MaxStepElements};
  std::copy_n(Pattern.All().begin(), MaxStepElements, first.Values.begin());
  return first;
}
