/*
 * Turns a span of values into a lesson, and a lesson back into text.
 */
#include "model/lesson_array.h"

#include <algorithm>

#include "runtime/range_check.h"

LessonArray LessonOf(std::span<const int> values) {
  LessonArray lesson;
  lesson.Size = CheckRange(static_cast<int>(values.size()), MinStepElements, MaxStepElements);
  std::copy(values.begin(), values.end(), lesson.Values.begin());
  return lesson;
}

std::string LessonText(const LessonArray& lesson) {
  std::string text;
  // Positions run 1..Size over Values[0..Size-1], so a Size of 0 gives an empty string.
  for (int position = 1; position <= lesson.Size; ++position) {
    if (position > 1) text += ' ';
    text += std::to_string(lesson.Values[position - 1]);
  }
  return text;
}
