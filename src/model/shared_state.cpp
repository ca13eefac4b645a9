/*
 * Keeps the program's arrays, clock readings, last fill and lesson as globals, with helpers that
 * copy Pattern into Working, pick the lesson's elements and zero everything.
 */
#include "model/shared_state.h"

#include <algorithm>

int32_t StartTime = 0;
int32_t StopTime = 0;
int32_t ElapsedTime = 0;
ElementArray Pattern;
ElementArray Working;
int16_t ArraySize = 0;
LastFillRecord LastFill;
LessonArray Lesson;
std::optional<uint32_t> FillSeed;

LessonArray LessonInUse() {
  if (Lesson.Size != 0) return Lesson;
  LessonArray first{{}, MaxStepElements};
  std::copy_n(Pattern.All().begin(), MaxStepElements, first.Values.begin());
  return first;
}

void CopyPatternToWorking() { Working.All() = Pattern.All(); }

// FillSeed is left as it stands.
void ResetSharedState() {
  StartTime = StopTime = ElapsedTime = 0;
  Pattern.Clear();
  Working.Clear();
  ArraySize = 0;
  LastFill = {};
  Lesson = {};
}
