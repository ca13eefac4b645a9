#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_command_line.h"
#include "cli/run_sortbench.h"
#include "cli/table_measure.h"
#include "cli/table_output.h"
#include "model/workbench.h"
#include "pages/fill_page.h"
#include "support/fake_monotonic_clock.h"
#include "support/random_seed.h"
#include "support/scenario.h"
#include "support/split_text.h"
#include "support/screen_text.h"

namespace {

// The table as `sortbench --table ... --csv` prints it, its lines split
// into fields, on a clock that makes every sample one repetition, so that
// a run takes no longer than its counted sorts.
class TableCsv : public ::testing::Test {
 protected:

  std::vector<std::vector<std::string>> Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"sortbench", "--table", "--csv"});
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const int status = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err, time_of_day_, clock_);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : Split(out.str(), '\n')) lines.push_back(Split(line, ','));
    return lines;
  }

  // Fill, method, comparisons and exchanges of every row: what a seed decides.
  static std::vector<std::string> Counts(const std::vector<std::vector<std::string>>& lines) {
    std::vector<std::string> counts;
    for (size_t i = 1; i < lines.size(); ++i)
      counts.push_back(lines[i][0] + " " + lines[i][1] + " " + lines[i][3] + " " + lines[i][4]);
    return counts;
  }

 private:
  FakeTimeOfDayClock time_of_day_;
  FakeMonotonicClock clock_{1'000'000};  // a millisecond a reading
};

const std::vector<std::string> Header = {"fill",  "method",  "size",       "comparisons", "exchanges",
                                         "moves", "time_us", "spread_pct", "seed"};
const char* const Fills[] = {"ascending", "descending", "equal", "random", "nearly-sorted"};

// The end-to-end tests run the binary at 100 elements, on the real clock;
// the counts at every size are checked here.
TEST_F(TableCsv, HasTheHeaderAndARowPerFillAndMethodInTheMenusOrder) {
  for (int n : {100, 101}) {
    SCOPED_TRACE(::testing::Message() << "size " << n);
    const auto lines = Run({"--size", std::to_string(n), "--seed", "7"});
    const size_t rows = std::size(Fills) * MethodCount;
    ASSERT_EQ(lines.size(), rows + 1);
    EXPECT_EQ(lines[0], Header);
    for (size_t row = 0; row < rows; ++row) {
      const std::vector<std::string>& fields = lines[row + 1];
      ASSERT_EQ(fields.size(), Header.size()) << "row " << row;
      EXPECT_EQ(fields[0], Fills[row / MethodCount]);
      EXPECT_EQ(fields[1], MethodOf(AllMethods[row % MethodCount]).Token);
      EXPECT_EQ(fields[2], std::to_string(n));
      EXPECT_TRUE(fields[3].find_first_not_of("0123456789") == std::string::npos && !fields[3].empty()) << fields[3];
      EXPECT_TRUE(fields[4].find_first_not_of("0123456789") == std::string::npos && !fields[4].empty()) << fields[4];
      EXPECT_TRUE(fields[5].find_first_not_of("0123456789") == std::string::npos && !fields[5].empty()) << fields[5];
      EXPECT_EQ(fields[6], "0.000");  // the fake clock sees a sort cost no more than its copy
      EXPECT_EQ(fields[7], "0.0");
      EXPECT_EQ(fields[8], "7");  // a handout names its arrays
    }
  }
}

TEST_F(TableCsv, OnEqualValuesGivesTheClosedFormCounts) {
  for (long n : {100L, 1000L}) {
    SCOPED_TRACE(::testing::Message() << "size " << n);
    const auto lines = Run({"--size", std::to_string(n), "--seed", "7", "--fill", "equal"});
    ASSERT_EQ(lines.size(), MethodCount + 1u);
    const long all_pairs = n * (n - 1) / 2;
    // Comparisons, exchanges and moves, an exchange three moves.
    const std::vector<std::vector<std::string>> expected = {
        {"simple-exchange", std::to_string(all_pairs), "0", "0"},
        {"minimum-selection", std::to_string(all_pairs), std::to_string(n - 1), std::to_string(3 * (n - 1))},
        {"bubble", std::to_string(all_pairs), "0", "0"},
        {"improved-bubble", std::to_string(n - 1), "0", "0"},
        {"insertion", std::to_string(n - 1), "0", "0"},
        {"improved-insertion", std::to_string(n - 1), "0", std::to_string(2 * (n - 1))},
    };
    std::vector<std::vector<std::string>> shown;
    for (size_t row = 1; row < lines.size(); ++row) {
      const std::vector<std::string>& fields = lines[row];
      ASSERT_EQ(fields.size(), Header.size());
      EXPECT_EQ(fields[0], "equal");
      shown.push_back({fields[1], fields[3], fields[4], fields[5]});
    }
    // The hand-worked rows are those of the methods they name, wherever they stand.
    for (const std::vector<std::string>& row : expected)
      EXPECT_NE(std::find(shown.begin(), shown.end(), row), shown.end()) << row[0];
  }
}

TEST_F(TableCsv, TheSameSeedGivesTheSameCountsAndAnotherSeedOtherRandomCounts) {
  const auto first = Counts(Run({"--size", "100", "--seed", "7"}));
  EXPECT_EQ(Counts(Run({"--size", "100", "--seed", "7"})), first);

  const auto random = [](const std::vector<std::string>& counts) {
    return std::vector<std::string>(counts.begin() + 3 * MethodCount, counts.begin() + 4 * MethodCount);
  };
  const auto other = Counts(Run({"--size", "100", "--seed", "8"}));
  ASSERT_TRUE(random(first)[0].starts_with("random ")) << random(first)[0];
  EXPECT_NE(random(other), random(first));
}

// Every fill starts from the seed itself, so one fill alone repeats its
// rows of the run with all fills.
TEST_F(TableCsv, OneFillAloneGivesItsRowsOfTheRunWithAll) {
  const auto all = Counts(Run({"--size", "300", "--seed", "123"}));
  for (size_t f = 0; f < std::size(Fills); ++f) {
    SCOPED_TRACE(Fills[f]);
    const auto one = Counts(Run({"--size", "300", "--seed", "123", "--fill", Fills[f]}));
    EXPECT_EQ(one, std::vector<std::string>(all.begin() + MethodCount * static_cast<long>(f),
                                            all.begin() + MethodCount * static_cast<long>(f + 1)));
  }
}

// The table must measure the arrays a user gets from the filling menu when
// the generator stands at the seed.
TEST(TableArray, IsWhatTheFillPageMakesFromTheSeed) {
  // The table's fills are the filling menu's, in its order.
  for (const TableFill fill : {TableFill::Ascending, TableFill::Descending, TableFill::Equal, TableFill::Random,
                               TableFill::NearlySorted}) {
    const int page = static_cast<int>(fill) + 1;
    for (uint32_t seed : TestSeeds({7u, 0xCAFEF00Du})) {
      for (int16_t n : {int16_t{100}, int16_t{1000}}) {
        SCOPED_TRACE(::testing::Message()
                     << "fill " << page << ", size " << n << ", " << SeedNote(seed));
        Scenario s;
        s.CallFillPage(page, seed, n);
        ASSERT_FALSE(s.ScriptRanOut);
        const ElementArray table = TableArray(fill, n, seed);
        for (int i = 1; i <= n; ++i) ASSERT_EQ(table[i], s.Bench.Pattern[i]) << "position " << i;
      }
    }
  }
}

TableRow Row(TableFill fill, MethodId method, int size, long comparisons, long exchanges, double microseconds,
             double spread = 0) {
  TableRow row{fill, method, {}, size};
  row.Measure.Counts = {comparisons, exchanges, MovesPerExchange * exchanges};
  row.Measure.Microseconds = microseconds;
  row.Measure.SpreadPercent = spread;
  return row;
}

std::vector<TableRow> TwoRows() {
  return {Row(TableFill::Ascending, MethodId::SimpleExchange, 1000, 499500, 0, 1907.46, 12.34),
          Row(TableFill::NearlySorted, MethodId::MinimumSelection, 1000, 4950, 99, 0.04, 0.96)};
}

std::string Text(bool utf8, const std::vector<TableRow>& rows = TwoRows()) {
  std::ostringstream out;
  WriteTableText(rows, 4294967295u, utf8, out);
  return out.str();
}

// Counted in characters, as a terminal shows them.
size_t Characters(const std::string& utf8) {
  size_t count = 0;
  for (char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

TEST(TableText, SaysTheSizeAndSeedAndAlignsTheProgramsNames) {
  const std::vector<std::string> lines = Split(Text(true), '\n');
  ASSERT_EQ(lines.size(), 7u) << Text(true);
  EXPECT_EQ(lines[0], "Egybevetés: 1000 elem, a véletlen számok kezdőértéke (--seed): 4294967295");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Föltöltés         Módszer               Összeh.  Mozg.  Idő (µs)    ±%");
  EXPECT_EQ(lines[3], "Növekedően        Egyszerű cserés        499500      0    1907,5  12,3");
  // 99 exchanges are 297 moves.
  EXPECT_EQ(lines[4], "Majdnem rendezve  Minimumkiválasztásos     4950    297     0,040   1,0");
  for (size_t i = 3; i <= 4; ++i) EXPECT_EQ(Characters(lines[i]), Characters(lines[2])) << lines[i];
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "Összeh.: összehasonlítás, Mozg.: mozgatás, egy csere három mozgatás.");
}

TEST(TableText, OutsideAUtf8LocaleIsPureAsciiInTheSameColumns) {
  const std::string text = Text(false);
  for (char byte : text) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << text;
  const std::vector<std::string> lines = Split(text, '\n');
  const std::vector<std::string> shown = Split(Text(true), '\n');
  ASSERT_EQ(lines.size(), shown.size());
  EXPECT_EQ(lines[0], "Egybevetes: 1000 elem, a veletlen szamok kezdoerteke (--seed): 4294967295");
  // A stand-in longer than its glyph ("+/-" for "±") widens its column,
  // and the rows below follow it.
  EXPECT_EQ(lines[2], "Foltoltes         Modszer               Osszeh.  Mozg.  Ido (us)  +/-%");
  EXPECT_EQ(lines[3], "Novekedoen        Egyszeru cseres        499500      0    1907,5  12,3");
  for (size_t i = 3; i <= 4; ++i) EXPECT_EQ(lines[i].size(), lines[2].size()) << lines[i];
}

TEST_F(TableCsv, ASizeListGivesEachSizesRowsInTheOrderGivenUnderOneHeader) {
  const auto lines = Run({"--size", "200,100,200", "--seed", "7", "--fill", "equal"});
  ASSERT_EQ(lines.size(), 3u * MethodCount + 1);
  EXPECT_EQ(lines[0], Header);
  const int sizes[] = {200, 100, 200};
  for (size_t row = 0; row < 3u * MethodCount; ++row) {
    SCOPED_TRACE(::testing::Message() << "row " << row);
    ASSERT_EQ(lines[row + 1].size(), Header.size());
    EXPECT_EQ(lines[row + 1][1], MethodOf(AllMethods[row % MethodCount]).Token);
    EXPECT_EQ(lines[row + 1][2], std::to_string(sizes[row / MethodCount]));
  }
  // The same size and seed give the same array, wherever the size stands.
  const auto counts = Counts(lines);
  EXPECT_EQ(std::vector<std::string>(counts.begin(), counts.begin() + MethodCount),
            std::vector<std::string>(counts.begin() + 2 * MethodCount, counts.end()));
  EXPECT_EQ(lines[MethodCount + 1][3], "4950");  // 100 equal values: 100*99/2 comparisons
}

TEST(TableText, ASizeListGivesABlockPerSizeAndHowMuchEachRowGrew) {
  const std::vector<TableRow> rows = {
      Row(TableFill::Random, MethodId::SimpleExchange, 100, 4950, 1768, 5.0, 2.0),   Row(TableFill::Random, MethodId::ImprovedBubble, 100, 4748, 0, 2.0),
      Row(TableFill::Random, MethodId::SimpleExchange, 200, 19900, 7172, 20.5, 1.0), Row(TableFill::Random, MethodId::ImprovedBubble, 200, 19834, 10, 7.0),
      Row(TableFill::Random, MethodId::SimpleExchange, 400, 79800, 28688, 82.0),     Row(TableFill::Random, MethodId::ImprovedBubble, 400, 79800, 10, 0.9),
  };
  const std::vector<std::string> lines = Split(Text(true, rows), '\n');
  ASSERT_EQ(lines.size(), 31u) << Text(true, rows);
  EXPECT_EQ(lines[0], "Egybevetés: 100 elem, a véletlen számok kezdőértéke (--seed): 4294967295");
  EXPECT_EQ(lines[8], "Egybevetés: 200 elem, a véletlen számok kezdőértéke (--seed): 4294967295");
  EXPECT_EQ(lines[16], "Egybevetés: 400 elem, a véletlen számok kezdőértéke (--seed): 4294967295");
  EXPECT_EQ(lines[24], "Hányszorosára nőtt az előző mérethez képest:");
  EXPECT_EQ(lines[26], "Föltöltés    Módszer           Méret    Összeh.  Mozg.         Idő");
  // the spreads of the two times add up: 4,10 × (2% + 1%)
  EXPECT_EQ(lines[27], "Véletlennel  Egyszerű cserés   100-200     4,02   4,06  4,10 ±0,12");
  // no moves at 100: no ratio
  EXPECT_EQ(lines[28], "Véletlennel  Javított buborék  100-200     4,18      -  3,50 ±0,00");
  EXPECT_EQ(lines[29], "Véletlennel  Egyszerű cserés   200-400     4,01   4,00  4,00 ±0,04");
  // 0,9 µs is too near what the clock resolves for a ratio
  EXPECT_EQ(lines[30], "Véletlennel  Javított buborék  200-400     4,02   1,00           -");
}

TEST(TableText, OneSizeHasNoGrowthTable) {
  EXPECT_EQ(Text(true).find("Hányszorosára"), std::string::npos);
}

TEST(GrowthText, IsTheRatioWithTwoDecimalsAfterAComma) {
  struct Case {
    double from, to;
    const char* text;
  };
  for (const Case& c : {Case{4950, 19900, "4,02"}, Case{2, 1, "0,50"}, Case{3, 3, "1,00"}, Case{1, 1000, "1000,00"},
                        Case{0, 5, "-"}, Case{0, 0, "-"}, Case{1, 0, "0,00"}, Case{3, 1, "0,33"}})
    EXPECT_EQ(GrowthText(c.from, c.to), c.text) << c.from << " to " << c.to;
}

// A time ratio stands only where both times stand well above the clock's
// resolution, with the two spreads added as its own.
TEST(TimeGrowthText, IsTheRatioWithItsSpreadOrADashNearTheClocksResolution) {
  const auto measured = [](double microseconds, double spreadPercent) {
    MethodFigures figures;
    figures.Microseconds = microseconds;
    figures.SpreadPercent = spreadPercent;
    return figures;
  };
  struct Case {
    MethodFigures from, to;
    const char* text;
  };
  const double floor = RatioFloorMicroseconds;
  for (const Case& c : {Case{measured(10, 1), measured(40, 2), "4,00 \xf1" "0,12"},
                        Case{measured(10, 0), measured(40, 0), "4,00 \xf1" "0,00"},
                        Case{measured(floor, 5), measured(2 * floor, 5), "2,00 \xf1" "0,20"},
                        Case{measured(floor * 0.99, 1), measured(40, 1), "-"},
                        Case{measured(40, 1), measured(floor * 0.99, 1), "-"},
                        Case{measured(0, 0), measured(0.05, 3), "-"}})
    EXPECT_EQ(TimeGrowthText(c.from, c.to), c.text) << c.from.Microseconds << " to " << c.to.Microseconds;
}

// The board and the handout: under --seed the workbench's fill is the
// table's array of that fill, size and seed, every time it is chosen.
TEST(WorkbenchSeed, EveryFillGivesTheTablesArrayOfTheSeed) {
  for (uint32_t seed : TestSeeds({7u})) {
    SCOPED_TRACE(SeedNote(seed));
    Scenario s;
    s.Type("Fl\r").Esc().Type("Fl");
    s.Run(seed);
    ASSERT_TRUE(s.ScriptRanOut);
    const ElementArray table = TableArray(TableFill::Random, 100, seed);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(s.Bench.Pattern[i], table[i]) << "position " << i;
    // What the listing shows is that array.
    for (int i = 1; i <= 7; ++i) {
      char entry[16];
      std::snprintf(entry, sizeof entry, "%5d:%5d", i, table[i]);
      EXPECT_EQ(RowBytes(s.Shown(), 2, 11 * (i - 1) + 2, 11 * (i - 1) + 12), entry);
    }
  }
}

TEST(WorkbenchSeed, WithoutItTwoRandomFillsDiffer) {
  Scenario s;
  s.Type("Fl\r").Esc();
  s.Run();
  Scenario again;
  again.Type("Fl\r\x1b" "Fl\r").Esc();
  again.Run();
  EXPECT_NE(again.Bench.Pattern.All(), s.Bench.Pattern.All());
}

}  // namespace
