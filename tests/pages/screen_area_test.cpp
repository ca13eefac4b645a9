#include "pages/screen_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The rows each part got, "top-bottom" a part.
std::string RowsOf(const std::optional<std::vector<Area>>& parts) {
  if (!parts) return "does not fit";
  std::string rows;
  for (const Area& part : *parts) rows += (rows.empty() ? "" : " ") + std::to_string(part.Top) + "-" + std::to_string(part.Bottom);
  return rows;
}

TEST(ScreenArea, StackedRowsKeepEachPartsHeightAndGiveUpBlankRowsFirst) {
  const Area inside{1, 1, 77, 22};
  struct Case {
    std::vector<int> heights;
    const char* rows;
  };
  for (const Case& c : {
           Case{{6, 6, 1}, "2-7 9-14 16-16"},     // room for every blank row
           Case{{9, 9, 1}, "2-10 12-20 22-22"},   // just room for them
           Case{{9, 9, 2}, "2-10 12-20 21-22"},   // one short: the last part's goes
           Case{{10, 10, 2}, "1-10 11-20 21-22"}, // no blank row at all
           Case{{10, 10, 3}, "does not fit"},     // one row more than the area
           Case{{}, ""},
       }) {
    SCOPED_TRACE(::testing::PrintToString(c.heights));
    EXPECT_EQ(RowsOf(StackedRows(inside, c.heights, 1)), c.rows);
  }
}

TEST(ScreenArea, EvenRowsShareTheAreaUpToTheMostAndDownToTheLeast) {
  const Area panels{2, 2, 78, 21};  // 20 rows
  struct Case {
    int parts;
    const char* rows;
  };
  for (const Case& c : {Case{5, "2-5 6-9 10-13 14-17 18-21"}, Case{2, "2-5 6-9"}, Case{6, "2-4 5-7 8-10 11-13 14-16 17-19"},
                        Case{10, "2-3 4-5 6-7 8-9 10-11 12-13 14-15 16-17 18-19 20-21"}, Case{11, "does not fit"}}) {
    SCOPED_TRACE(c.parts);
    EXPECT_EQ(RowsOf(EvenRows(panels, c.parts, 2, 4)), c.rows);
  }
}

TEST(ScreenArea, BottomRowsSplitOffTheLastRows) {
  const AreaSplit split = BottomRows({2, 2, 78, 23}, 2);
  EXPECT_EQ(split.Above, (Area{2, 2, 78, 21}));
  EXPECT_EQ(split.Below, (Area{2, 22, 78, 23}));
}

}  // namespace
