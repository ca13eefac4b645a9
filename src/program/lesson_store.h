#pragma once

#include "model/lesson_array.h"

// What a store holds from an earlier run: the lesson's elements with
// Origin Kept; none with None (nothing kept) or KeptUnreadable.
struct StoredLesson {
  LessonArray Lesson;
  LessonOrigin Origin = LessonOrigin::None;
};

// Where the lesson's elements wait from one run of the program to the
// next. The program on a terminal keeps them in a file in the user's state
// directory; a program on another device hands it a store of its own.
class LessonStore {
 public:
  // What the last run kept, whatever the store holds: a store that cannot
  // be read says so, and the program starts without.
  virtual StoredLesson Load() = 0;
  // Keeps the elements for the next run; a store that cannot take them
  // lets the program end all the same, at once.
  virtual void Keep(const LessonArray& lesson) = 0;

 protected:
  ~LessonStore() = default;
};
