#pragma once

#include <vector>

#include "model/workbench.h"
#include "program/lesson_store.h"

// A store in memory for the program's lesson: it gives what a test puts in
// Stored, and notes every lesson it is asked to keep.
class KeptLessons final : public LessonStore {
 public:
  StoredLesson Load() override {
    ++Loads;
    return Stored;
  }
  // What it keeps it gives back at the next load, as a file would.
  void Keep(const LessonArray& lesson) override {
    Kept.push_back(lesson);
    Stored = {lesson, LessonOrigin::Kept};
  }

  StoredLesson Stored;
  std::vector<LessonArray> Kept;
  int Loads = 0;
};
