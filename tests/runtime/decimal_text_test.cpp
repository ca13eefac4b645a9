/*
 * Checks DecimalText against a table: half rounds up (4.25 to 4,3, 12.5 to 13), 9.96 carries to
 * 10,0, either mark is used and a negative value shows as zero.
 */
#include "runtime/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(DecimalText, RoundsToItsDecimalsWithTheMarkGiven) {
  struct Case {
    double value;
    int decimals;
    char mark;
    std::string text;
  };
  for (const Case& c : {Case{0.0, 1, ',', "0,0"}, Case{4.25, 1, ',', "4,3"}, Case{4.24, 1, ',', "4,2"},
                        Case{3.984, 2, ',', "3,98"}, Case{0.05, 2, ',', "0,05"}, Case{1000, 2, ',', "1000,00"},
                        Case{7.26, 2, '.', "7.26"}, Case{12.5, 0, ',', "13"}, Case{9.96, 1, ',', "10,0"},
                        Case{-3.0, 1, ',', "0,0"}})
    EXPECT_EQ(DecimalText(c.value, c.decimals, c.mark), c.text) << c.value << " to " << c.decimals;
}
