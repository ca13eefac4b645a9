#pragma once

#include <string>
#include <vector>

// The widest lesson: 25 values, -999 and 999 alternately, as typed after
// "A", and the words a view shows for the odd and the even positions.
struct WidestLesson {
  std::string Typed;
  std::vector<std::string> Odd, Even;
};

inline WidestLesson MakeWidestLesson() {
  WidestLesson lesson;
  for (int position = 1; position <= 25; ++position) {
    const std::string value = position % 2 == 1 ? "-999" : "999";
    lesson.Typed += (position == 1 ? "" : " ") + value;
    (position % 2 == 1 ? lesson.Odd : lesson.Even).push_back(value);
  }
  return lesson;
}
