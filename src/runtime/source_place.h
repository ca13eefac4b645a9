#pragma once

// A place in the source: the file and line of a range check or a stop,
// taken at the caller's place when Here() is a default argument. Built on
// the compilers' own builtins, since not every standard library the
// program is built with has <source_location>.
struct SourcePlace {
  const char* File;
  unsigned Line;

  static constexpr SourcePlace Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};
