#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_sortbench.h"
#include "cli/trace_command.h"
#include "cli/trace_output.h"
#include "cli/worksheet_output.h"
#include "model/method_table.h"
#include "support/scenario.h"
#include "support/split_text.h"

namespace {

const char* const Lesson = "5 3 8 1 9 2";

StepRecord LessonRecord(int method) {
  TraceRequest request;
  request.Method = method;
  request.Elements = {5, 3, 8, 1, 9, 2};
  return TraceRecord(request, 0);
}

TEST(TraceText, ShowsTheBubbleSortOfTheLessonAsTheFixtureHasIt) {
  std::ostringstream out;
  WriteTraceText(LessonRecord(3), {}, true, out);
  EXPECT_EQ(out.str(), FixtureBytes("trace_bubble.txt"));
}

TEST(TraceText, OutsideAUtf8LocaleIsPureAsciiAndNamesTheSeedOfAShuffle) {
  TraceRequest request;
  request.Method = 4;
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
TEST(TraceCsv, EachRowFollowsFromTheOneBeforeItForEveryMethod) {
  for (int method = 1; method <= MethodCount; ++method) {
    SCOPED_TRACE(MethodTokens[method - 1]);
    const Outcome run = RunSortbench({"--trace", MethodTokens[method - 1], "--elements", Lesson, "--csv"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Split(run.Out, '\n');
    const bool third = method == 2 || method == 4;
    const std::string variables = method == 2 ? "i,j,m," : method == 4 ? "i,j,cs," : "i,j,";
    ASSERT_EQ(lines[0], "step,lines," + variables +
                            "first,second,first_value,second_value,greater,exchanged,exchanged_first,"
                            "exchanged_second,array,comparisons,exchanges");
    const size_t at = third ? 5 : 4;  // the first field after the variables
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

// The sheet's rows are the key's, with the array and the counts after the
// start blanked; both halves keep to 80 columns on the lesson's elements.
TEST(Worksheet, BlanksTheArrayAndCountsThatTheKeyFillsInForEveryMethod) {
  for (int method = 1; method <= MethodCount; ++method) {
    SCOPED_TRACE(MethodTokens[method - 1]);
    std::ostringstream out;
    WriteWorksheet(LessonRecord(method), {}, true, out);
    const std::vector<std::string> halves = Split(out.str(), '\f');
    ASSERT_EQ(halves.size(), 2u) << out.str();
    const std::vector<std::string> sheet = Split(halves[0], '\n'), key = Split(halves[1], '\n');
    const size_t steps = LessonRecord(method).Steps.size();
    // The rows are the last lines of each half: header, start, steps.
    ASSERT_GE(sheet.size(), steps + 2);
    ASSERT_GE(key.size(), steps + 2);
    const auto rows = [&](const std::vector<std::string>& lines) {
      return std::vector<std::string>(lines.end() - static_cast<long>(steps + 2), lines.end());
    };
    const std::vector<std::string> blank = rows(sheet), filled = rows(key);
    EXPECT_EQ(blank[0], filled[0]);
    EXPECT_EQ(blank[1], filled[1]);
    const size_t arrayColumn = filled[1].find("5 3 8 1 9 2");
    ASSERT_NE(arrayColumn, std::string::npos) << filled[1];
    for (size_t r = 2; r < filled.size(); ++r) {
      SCOPED_TRACE(filled[r]);
      // Left of the array the rows agree; from it on the sheet has only
      // blanks to write on where the key has the figures.
      EXPECT_EQ(blank[r].substr(0, arrayColumn), filled[r].substr(0, arrayColumn));
      const std::string written = blank[r].substr(arrayColumn);
      std::istringstream words(written);
      std::vector<std::string> blanks{std::istream_iterator<std::string>(words), {}};
      ASSERT_EQ(blanks.size(), 3u) << written;  // the array, the comparisons, the exchanges
      for (const std::string& b : blanks) EXPECT_EQ(b.find_first_not_of('_'), std::string::npos) << written;
    }
    EXPECT_NE(halves[0].find("Feladatlap: "), std::string::npos);
    EXPECT_TRUE(halves[1].starts_with("Megoldás: ")) << halves[1];
    for (const std::string& line : Split(out.str(), '\n')) {
      size_t characters = 0;
      for (char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
      EXPECT_LE(characters, 80u) << line;
    }
    // An A4 page holds well over 60 lines at 80 columns.
    EXPECT_LE(sheet.size(), 60u);
    EXPECT_LE(key.size(), 60u);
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
