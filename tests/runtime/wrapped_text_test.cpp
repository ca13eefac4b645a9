/*
 * Checks WrappedAtBlanks. Lines break at the last blank that fits; a word wider than the width is
 * cut into width-sized pieces; each newline ends a line. A single trailing newline adds no empty
 * line.
 */
#include "runtime/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WrappedAtBlanks, BreaksAtTheLastBlankThatFitsAndAtEveryLineEnd) {
  struct Case {
    std::string text;
    size_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {}},
      {"egy ketto harom", 9, {"egy ketto", "harom"}},
      {"egy ketto harom", 8, {"egy", "ketto", "harom"}},
      {"hosszuszo", 4, {"hoss", "zusz", "o"}},
      {"egy\nketto", 20, {"egy", "ketto"}},
      {"egy ketto\nharom", 5, {"egy", "ketto", "harom"}},
      {"egy\n\nketto", 20, {"egy", "", "ketto"}},
      {"egy\n", 20, {"egy"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrappedAtBlanks(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

}  // namespace
