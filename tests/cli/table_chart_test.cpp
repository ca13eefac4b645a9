#include "support/method_print.h"
#include "cli/table_chart.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_sortbench.h"
#include "model/method_table.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Every fill at two sizes, the times zero as on a clock too coarse for them.
TEST(TableChart, DrawsTwoChartsAFillAndALineAMethodEvenWhereEveryTimeIsZero) {
  std::vector<TableRow> rows;
  for (int size : {100, 200})
    for (int fill = 0; fill < FillCount; ++fill)
      for (MethodId method : AllMethods) {
        TableRow row{static_cast<TableFill>(fill), method, {}, size};
        row.Measure.Counts = {size * (size - 1L) / 2, fill == 0 ? 0L : size};
        rows.push_back(row);
      }
  std::ostringstream out;
  WriteTableChart(rows, 7, out);
  const std::string svg = out.str();
  EXPECT_EQ(Count(svg, "<g class=\"chart\""), 2u * FillCount);
  EXPECT_EQ(Count(svg, "<polyline class=\"method-"), 2u * FillCount * MethodCount);
  // The zero times have no n² guide, the comparisons have one a fill.
  EXPECT_EQ(Count(svg, "<polyline class=\"guide\""), 1u * FillCount);
  // Every method compares as many times: the comparisons' lines coincide.
  EXPECT_EQ(Count(svg, "Egybeeső vonalak: "), 2u * FillCount);
  for (const char* name : {"Növekedően", "Majdnem rendezve", "Egyszerű cserés", "Beillesztéses", "Idő (µs)",
                           "Összehasonlítás (db)", "Méret (elem)", "(--seed): 7"})
    EXPECT_NE(svg.find(name), std::string::npos) << name;
  for (const char* broken : {"nan", "inf", "-0.0,", "--"})
    EXPECT_EQ(svg.find(broken, svg.find("<g ")), std::string::npos) << broken;
}

TEST(TableChart, AFileThatCannotBeWrittenGivesOneLineAndStatus1AfterTheTable) {
  const Outcome run =
      RunSortbench({"--table", "--size", "100", "--fill", "equal", "--csv", "--svg", "/nonexistent/growth.svg"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "sortbench: cannot write the chart '/nonexistent/growth.svg'\n");
  EXPECT_TRUE(run.Out.starts_with("fill,method,")) << run.Out;
}

}  // namespace
