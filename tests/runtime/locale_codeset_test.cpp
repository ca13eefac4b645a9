/*
 * Checks that a locale name asks for UTF-8 only when its codeset part is UTF-8 or utf8, even
 * before an @modifier, and that IsUtf8Codeset accepts just those two spellings.
 */
#include "runtime/locale_codeset.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleCodeset, TellsWhetherALocaleNameAsksForUtf8) {
  const struct {
    const char* Name;
    bool Utf8;
  } cases[] = {{"hu_HU.UTF-8", true},      {"en_US.utf8", true}, {"C.UTF-8", true},
               {"sr_RS.UTF-8@latin", true}, {"hu_HU.ISO-8859-2", false}, {"hu_HU", false},
               {"C", false},                {"de_DE@euro", false}, {"hu_HU.UTF-16", false},
               {"", false},                 {nullptr, false}};
  // A null name stands for an unset variable and, like the empty name, counts as not UTF-8.
  for (const auto& c : cases) EXPECT_EQ(LocaleNamesUtf8(c.Name), c.Utf8) << (c.Name ? c.Name : "unset");
}

TEST(LocaleCodeset, RecognisesUtf8Codesets) {
  EXPECT_TRUE(IsUtf8Codeset("UTF-8"));
  EXPECT_TRUE(IsUtf8Codeset("utf8"));
  EXPECT_FALSE(IsUtf8Codeset("ANSI_X3.4-1968"));  // the C locale
  EXPECT_FALSE(IsUtf8Codeset("ISO-8859-2"));
  EXPECT_FALSE(IsUtf8Codeset(nullptr));
}

}  // namespace
