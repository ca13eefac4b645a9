#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/method_print.h"
#include "cli/run_sortbench.h"
#include "cli/trace_command.h"
#include "cli/trace_output.h"
#include "cli/worksheet_output.h"
#include "model/method_table.h"
#include "runtime/output_text.h"
#include "support/scenario.h"
#include "support/split_text.h"

namespace {

const char* const Lesson = "5 3 8 1 9 2";

StepRecord LessonRecord(MethodId method) {
  TraceRequest request;
  request.Method = method;
  request.Elements = {5, 3, 8, 1, 9, 2};
  return TraceRecord(request, 0);
}

TEST(TraceText, ShowsTheBubbleSortOfTheLessonAsTheFixtureHasIt) {
  std::ostringstream out;
  WriteTraceText(LessonRecord(MethodId::Bubble), {}, true, out);
  EXPECT_EQ(out.str(), FixtureBytes("trace_bubble.txt"));
}

TEST(TraceText, OutsideAUtf8LocaleIsPureAsciiAndNamesTheSeedOfAShuffle) {
  TraceRequest request;
  request.Method = MethodId::ImprovedBubble;
  request.Size = 8;
  std::ostringstream out;
  WriteTraceText(TraceRecord(request, 7), 7u, false, out);
  const std::string text = out.str();
  for (char byte : text) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << text;
  const std::vector<std::string> lines = Split(text, '\n');
  EXPECT_EQ(lines[0], "Javitott buborek");
  EXPECT_EQ(lines[3], "Az 1..8 veletlen sorrendben, a kezdoertek (--seed): 7");
  EXPECT_NE(text.find("Ciklus amig i>=2"), std::string::npos) << text;
}

// Every row of the CSV, for every method: a row a comparison, the
// compared values the ones the array held, the array after a step the one
// before with the step's exchange made, and the counts up by what the step
// did.
TEST(TraceCsv, EachRowFollowsFromTheOneBeforeItForEveryMethodThatExchanges) {
  for (MethodId method : AllMethods) {
    if (MethodOf(method).Rearranges != Rearranging::Exchanges) continue;
    SCOPED_TRACE(method);
    const Outcome run = RunSortbench({"--trace", std::string(MethodOf(method).Token), "--elements", Lesson, "--csv"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Split(run.Out, '\n');
    const std::string third(AlgorithmTextOf(method).ThirdVariable);
    const std::string variables = "i,j," + (third.empty() ? "" : third + ",");
    ASSERT_EQ(lines[0], "step,lines," + variables +
                            "first,second,first_value,second_value,greater,exchanged,exchanged_first,"
                            "exchanged_second,array,comparisons,exchanges");
    const size_t at = third.empty() ? 4 : 5;  // the first field after the variables
    std::vector<std::string> start(at + 8, "");
    start[0] = "0";
    start.insert(start.end(), {Lesson, "0", "0"});
    ASSERT_EQ(Split(lines[1], ','), start);
    std::vector<int> array = {5, 3, 8, 1, 9, 2};
    long exchanges = 0;
    const StepRecord record = LessonRecord(method);
    ASSERT_EQ(lines.size(), record.Steps.size() + 2);
    for (size_t row = 2; row < lines.size(); ++row) {
      SCOPED_TRACE(lines[row]);
      std::vector<std::string> f = Split(lines[row], ',');
      ASSERT_EQ(f.size(), at + 11);
      EXPECT_EQ(f[0], std::to_string(row - 1));
      const int first = std::stoi(f[at]), second = std::stoi(f[at + 1]);
      EXPECT_EQ(std::stoi(f[at + 2]), array[first - 1]);
      EXPECT_EQ(std::stoi(f[at + 3]), array[second - 1]);
      EXPECT_EQ(f[at + 4], array[first - 1] > array[second - 1] ? "1" : "0");
      if (f[at + 5] == "1") {
        ++exchanges;
        std::swap(array[std::stoi(f[at + 6]) - 1], array[std::stoi(f[at + 7]) - 1]);
      } else {
        EXPECT_EQ(f[at + 5], "0");
        EXPECT_EQ(f[at + 6] + f[at + 7], "");
      }
      std::string shown;
      for (int value : array) shown += (shown.empty() ? "" : " ") + std::to_string(value);
      EXPECT_EQ(f[at + 8], shown);
      EXPECT_EQ(f[at + 9], std::to_string(row - 1));
      EXPECT_EQ(f[at + 10], std::to_string(exchanges));
    }
    EXPECT_TRUE(std::is_sorted(array.begin(), array.end()));
  }
}

// The places a move names, "A[3]", "y", "B[2]" or a run "A[1..3]", as
// indexes into the array with y after it and B after y.
std::vector<size_t> PlaceIndexes(const std::string& place, size_t n) {
  if (place == "y") return {n};
  const size_t base = place[0] == 'B' ? n + 1 : 0;
  const std::string inside = place.substr(2, place.size() - 3);
  const size_t dots = inside.find("..");
  const int first = std::stoi(inside.substr(0, dots));
  const int last = dots == std::string::npos ? first : std::stoi(inside.substr(dots + 2));
  std::vector<size_t> indexes;
  for (int position = first; position <= last; ++position) indexes.push_back(base + static_cast<size_t>(position - 1));
  return indexes;
}

// The same for a method that moves: the moves of a row, made on the array,
// y and B, leave the array the row shows; a comparison is of an element
// with y as y stands then, or with another element, as its relation asks.
TEST(TraceCsv, EachRowFollowsFromTheOneBeforeItForEveryMethodThatMoves) {
  const std::map<MethodId, std::string> headers = {
      {MethodId::ImprovedInsertion,
       "step,lines,i,j,y,first,second,first_value,second_value,greater,moved,array,comparisons,moves"},
      {MethodId::Quick,
       "step,lines,i,j,y,part_first,part_last,waiting,first,second,first_value,second_value,relation,holds,moved,"
       "array,comparisons,moves"},
      {MethodId::Merge,
       "step,lines,i,j,l,part_first,part_last,first,second,first_value,second_value,greater,moved,array,"
       "second_array,comparisons,moves"},
  };
  for (MethodId method : AllMethods) {
    if (MethodOf(method).Rearranges != Rearranging::Moves) continue;
    SCOPED_TRACE(method);
    const Outcome run = RunSortbench({"--trace", std::string(MethodOf(method).Token), "--elements", Lesson, "--csv"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Split(run.Out, '\n');
    ASSERT_EQ(lines[0], headers.at(method));
    const std::vector<std::string> names = Split(lines[0], ',');
    const auto column = [&](const std::string& name) {
      return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const std::vector<std::string> start = Split(lines[1], ',');
    ASSERT_EQ(start.size(), names.size());
    EXPECT_EQ(start[column("array")], Lesson);
    const size_t n = 6;
    std::vector<int> places = {5, 3, 8, 1, 9, 2, 0, 0, 0, 0, 0, 0, 0};  // A, y, B
    long moves = 0;
    // A row a step of the step view.
    ASSERT_EQ(lines.size(), LessonRecord(method).Steps.size() + 2);
    for (size_t row = 2; row < lines.size(); ++row) {
      SCOPED_TRACE(lines[row]);
      const std::vector<std::string> f = Split(lines[row], ',');
      ASSERT_EQ(f.size(), names.size());
      const std::vector<std::string> moved = Split(f[column("moved")], ' ');
      size_t next = 0;
      const auto make = [&](const std::string& move) {
        const size_t at = move.find(":=");
        const std::vector<size_t> to = PlaceIndexes(move.substr(0, at), n), from = PlaceIndexes(move.substr(at + 2), n);
        ASSERT_EQ(to.size(), from.size());
        std::vector<int> values;
        for (size_t k : from) values.push_back(places[k]);
        for (size_t k = 0; k < to.size(); ++k) places[to[k]] = values[k];
        moves += static_cast<long>(to.size());
      };
      // What is set aside in y comes before the comparison.
      while (next < moved.size() && moved[next].starts_with("y:=")) make(moved[next++]);
      const int first = std::stoi(f[column("first_value")]), second = std::stoi(f[column("second_value")]);
      EXPECT_EQ(first, places[PlaceIndexes("A[" + f[column("first")] + "]", n)[0]]);
      const std::string& compared = f[column("second")];
      EXPECT_EQ(second, places[compared == "y" ? n : PlaceIndexes("A[" + compared + "]", n)[0]]);
      if (column("greater") < names.size()) {
        EXPECT_EQ(f[column("greater")], first > second ? "1" : "0");
      } else {
        const std::string& relation = f[column("relation")];
        ASSERT_TRUE(relation == ">=" || relation == "<=") << relation;
        EXPECT_EQ(f[column("holds")], (relation == ">=" ? first >= second : first <= second) ? "1" : "0");
      }
      while (next < moved.size()) make(moved[next++]);
      std::string shown;
      for (size_t k = 0; k < n; ++k) shown += (shown.empty() ? "" : " ") + std::to_string(places[k]);
      EXPECT_EQ(f[column("array")], shown);
      EXPECT_EQ(f[column("comparisons")], std::to_string(row - 1));
      EXPECT_EQ(f[column("moves")], std::to_string(moves));
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.begin() + n));
  }
}

TEST(TraceCsv, TheSameSeedGivesTheSameShuffleOfOneToK) {
  const Outcome first = RunSortbench({"--trace", "insertion", "--seed", "7", "--size", "9", "--csv"});
  ASSERT_EQ(first.Status, 0) << first.Err;
  EXPECT_EQ(RunSortbench({"--trace", "insertion", "--seed", "7", "--size", "9", "--csv"}).Out, first.Out);
  EXPECT_NE(RunSortbench({"--trace", "insertion", "--seed", "8", "--size", "9", "--csv"}).Out, first.Out);
  const std::vector<std::string> start = Split(Split(first.Out, '\n')[1], ',');
  ASSERT_EQ(start.size(), 15u);
  std::vector<int> numbers;
  for (const std::string& v : Split(start[12], ' ')) numbers.push_back(std::stoi(v));
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The halves of a worksheet: the sheet's lines and the key's.
struct SheetHalves {
  std::vector<std::string> Sheet, Key;
  std::string Text;
};

SheetHalves WorksheetOf(MethodId method, bool full) {
  std::ostringstream out;
  WriteWorksheet(LessonRecord(method), {}, true, full, out);
  const std::vector<std::string> halves = Split(out.str(), '\f');
  EXPECT_EQ(halves.size(), 2u) << out.str();
  if (halves.size() != 2) return {};
  return {Split(halves[0], '\n'), Split(halves[1], '\n'), out.str()};
}

// The last rows of a half: the header, the start and one a step.
std::vector<std::string> TraceRowsOf(const std::vector<std::string>& lines, size_t steps) {
  if (lines.size() < steps + 2) return {};
  return std::vector<std::string>(lines.end() - static_cast<long>(steps + 2), lines.end());
}

// The words of a row from a column on.
std::vector<std::string> WordsFrom(const std::string& row, size_t column) {
  std::istringstream words(row.substr(std::min(column, row.size())));
  return {std::istream_iterator<std::string>(words), {}};
}

bool Underscores(const std::string& word) { return word.find_first_not_of('_') == std::string::npos; }

// Both halves keep to 80 columns and one A4 page each on the lesson's
// elements; those of quick sort and merge sort, with the parts and B, to
// the 132 of a landscape page.
void ExpectFitsAPage(const SheetHalves& halves, MethodId method) {
  const size_t width = AlgorithmTextOf(method).ByParts == Parts::None ? 80 : 132;
  for (const std::string& line : Split(halves.Text, '\n')) {
    size_t characters = 0;
    for (char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_LE(characters, width) << line;
  }
  // An A4 page holds well over 60 lines at 80 columns.
  EXPECT_LE(halves.Sheet.size(), 60u);
  EXPECT_LE(halves.Key.size(), 60u);
}

// The pupils' sheet has the key's rows, and left of the comparison the same
// cells; of each comparison only the pair stays, "A[1] __ A[2]", and the
// exchange, the array and the counts are blanks to write on.
TEST(Worksheet, LeavesEachStepsOutcomeExchangeArrayAndCountsToThePupilsForEveryMethod) {
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(method);
    const SheetHalves halves = WorksheetOf(method, false);
    const StepRecord record = LessonRecord(method);
    const std::vector<std::string> blank = TraceRowsOf(halves.Sheet, record.Steps.size()),
                                   filled = TraceRowsOf(halves.Key, record.Steps.size());
    ASSERT_FALSE(blank.empty());
    ASSERT_FALSE(filled.empty());
    // In characters: the rows left of the comparison are ASCII, the header is not.
    const size_t headerAt = filled[0].find("Összehasonlítás");
    ASSERT_EQ(blank[0].find("Összehasonlítás"), headerAt);
    size_t comparedColumn = 0;
    for (char byte : filled[0].substr(0, headerAt)) comparedColumn += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_EQ(WordsFrom(blank[1], comparedColumn), WordsFrom(filled[1], comparedColumn));
    for (size_t r = 2; r < filled.size(); ++r) {
      SCOPED_TRACE(filled[r]);
      const SortStep& step = record.Steps[r - 2].Step;
      EXPECT_EQ(blank[r].substr(0, comparedColumn), filled[r].substr(0, comparedColumn));
      std::vector<std::string> written = WordsFrom(blank[r], comparedColumn);
      ASSERT_GE(written.size(), 3u);
      EXPECT_EQ(written[0], "A[" + std::to_string(step.First) + "]");
      EXPECT_EQ(written[1], "__");
      // A method that sets an element aside compares with y.
      EXPECT_EQ(written[2], step.Second == HeldPlace ? "y" : "A[" + std::to_string(step.Second) + "]");
      written.erase(written.begin(), written.begin() + 3);
      // the exchange or the moves, the arrays, the comparisons, the exchanges or moves
      ASSERT_EQ(written.size(), 1 + FilledInColumns(record));
      for (const std::string& b : written) EXPECT_TRUE(Underscores(b)) << b;
    }
    EXPECT_TRUE(halves.Sheet[0].starts_with("Feladatlap: " + std::string(OutputText(MethodName(method), true))))
        << halves.Sheet[0];
    ASSERT_FALSE(halves.Key.empty());
    EXPECT_EQ(halves.Key[0], "Megoldás: " + OutputText(MethodName(method), true));
    EXPECT_NE(halves.Text.find("> vagy ≤)"), std::string::npos);
    ExpectFitsAPage(halves, method);
  }
}

// The full sheet is the key with only the array and the counts blanked,
// and its key is the pupils' sheet's key.
TEST(Worksheet, TheFullSheetGivesTheComparisonsAndExchangesForEveryMethod) {
  for (MethodId method : AllMethods) {
    SCOPED_TRACE(method);
    const SheetHalves halves = WorksheetOf(method, true);
    EXPECT_EQ(halves.Key, WorksheetOf(method, false).Key);
    const StepRecord record = LessonRecord(method);
    const size_t steps = record.Steps.size();
    const std::vector<std::string> blank = TraceRowsOf(halves.Sheet, steps), filled = TraceRowsOf(halves.Key, steps);
    ASSERT_FALSE(blank.empty());
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(blank[0], filled[0]);
    EXPECT_EQ(blank[1], filled[1]);
    for (size_t r = 2; r < filled.size(); ++r) {
      SCOPED_TRACE(filled[r]);
      const size_t arrayColumn = blank[r].find('_');
      ASSERT_NE(arrayColumn, std::string::npos) << blank[r];
      EXPECT_EQ(blank[r].substr(0, arrayColumn), filled[r].substr(0, arrayColumn));
      const std::vector<std::string> written = WordsFrom(blank[r], arrayColumn);
      ASSERT_EQ(written.size(), FilledInColumns(record));  // the arrays, the comparisons, the exchanges
      for (const std::string& b : written) EXPECT_TRUE(Underscores(b)) << b;
    }
    ExpectFitsAPage(halves, method);
  }
}

TEST(Worksheet, TheCommandLineGivesThePupilsSheetOrWithFullTheFullOne) {
  const Outcome pupils = RunSortbench({"--trace", "buborék", "--elements", Lesson, "--worksheet"});
  const Outcome full = RunSortbench({"--trace", "buborek", "--elements", Lesson, "--worksheet", "full"});
  ASSERT_EQ(pupils.Status, 0) << pupils.Err;
  ASSERT_EQ(full.Status, 0) << full.Err;
  EXPECT_NE(pupils.Out.find("A[1] __ A[2]"), std::string::npos) << pupils.Out;
  EXPECT_EQ(full.Out.find("A[1] __ A[2]"), std::string::npos) << full.Out;
  EXPECT_EQ(Split(pupils.Out, '\f').back(), Split(full.Out, '\f').back());
}

// The handouts name a method as the method table does, as the table and
// the chart do.
TEST(TraceText, NamesTheMethodAsTheTableDoes) {
  for (MethodId method : AllMethods) {
    std::ostringstream out;
    WriteTraceText(LessonRecord(method), {}, true, out);
    EXPECT_TRUE(out.str().starts_with(OutputText(MethodName(method), true) + "\n\n")) << out.str();
  }
}

TEST(TraceCommand, AnOutputThatCannotBeWrittenGivesOneLineAndStatus1) {
  const struct {
    const char* Form;
    const char* Error;
  } cases[] = {{"--csv", "sortbench: cannot write the trace\n"},
               {"--worksheet", "sortbench: cannot write the worksheet\n"}};
  for (const auto& c : cases) {
    const Outcome run = RunSortbench({"--trace", "bubble", "--elements", Lesson, c.Form}, false);
    EXPECT_EQ(run.Status, 1) << c.Form;
    EXPECT_EQ(run.Err, c.Error);
  }
}

}  // namespace
