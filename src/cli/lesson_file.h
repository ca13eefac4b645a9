#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/lesson_array.h"
#include "program/lesson_store.h"

// The lesson's elements kept in the file "lesson" of a directory: one line
// of 2..25 whole numbers in -999..999 separated by blanks, as the step
// view's prompt and --elements take them, ended by a line end.
class LessonFile final : public LessonStore {
 public:
  // An empty path is no directory: nothing is found and nothing kept.
  explicit LessonFile(std::filesystem::path directory) : directory_(std::move(directory)) {}

  StoredLesson Load() override;
  void Keep(const LessonArray& lesson) override;

  // Why the last Keep kept nothing, for one line after the end; empty
  // when it kept the lesson.
  const std::string& KeepProblem() const { return keep_problem_; }

 private:
  std::filesystem::path directory_;
  std::string keep_problem_;
};

// A file longer than this is none of the program's, and is read no further.
constexpr size_t MostLessonFileBytes = 1024;

// The file's text for a lesson, and the lesson back from the file's bytes:
// none when they are not such a line.
std::string LessonFileText(const LessonArray& lesson);
std::optional<LessonArray> ReadLessonFile(std::string_view bytes);
