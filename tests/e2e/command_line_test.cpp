// The options through the real binary, with no terminal or one that must
// stay untouched.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "comparison_rows.h"
#include "sortbench_session.h"
#include "support/text_match.h"

namespace {

struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(fd);
  return text;
}

// Runs the program with standard input from /dev/null and standard output
// and error each a pipe, or standard output the file named; the environment
// is this one with the variables given.
Outcome RunPiped(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment = {},
                 const std::string& output_file = "") {
  arguments.insert(arguments.begin(), SORTBENCH_BINARY);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(output_file.empty() ? out[1] : open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(err[1], 2);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    close(out[0]);
    close(err[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Outcome outcome;
  outcome.Out = ReadAll(out[0]);  // both are far below a pipe's capacity
  outcome.Err = ReadAll(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLine, VersionAndHelpWorkWithStandardOutputAPipe) {
  const Outcome version = RunPiped({"--version"});
  EXPECT_EQ(version.Status, 0) << version.Err;
  EXPECT_TRUE(MatchWhole(version.Out, "sortbench [0-9]+\\.[0-9]+\\.[0-9]+\n").has_value()) << version.Out;
  EXPECT_EQ(version.Err, "");

  const Outcome help = RunPiped({"-h"});
  EXPECT_EQ(help.Status, 0) << help.Err;
  EXPECT_TRUE(help.Out.starts_with("Usage: sortbench [--seed S] [--elements \"E...\"]\n")) << help.Out;
  EXPECT_EQ(help.Err, "");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The CSV's rows as fill, method, comparisons, exchanges and moves, after
// checking the header and the form of every field: as many rows for each
// of the fills, one a method.
std::vector<std::string> CsvCounts(const Outcome& run, int size, size_t fills) {
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> lines = Lines(run.Out);
  EXPECT_GT(lines.size(), 1u) << run.Out;
  EXPECT_EQ((lines.size() - 1) % fills, 0u) << run.Out;
  if (lines.empty()) return {};
  EXPECT_EQ(lines[0], "fill,method,size,comparisons,exchanges,moves,time_us,spread_pct,seed");
  const std::string row = "([a-z-]+),([a-z-]+)," + std::to_string(size) +
                          ",([0-9]+),([0-9]+),([0-9]+),[0-9]+\\.[0-9]{3},[0-9]+\\.[0-9],[0-9]+";
  std::vector<std::string> counts;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto m = MatchWhole(lines[i], row);
    EXPECT_TRUE(m.has_value()) << lines[i];
    counts.push_back(m ? (*m)[1] + "," + (*m)[2] + "," + (*m)[3] + "," + (*m)[4] + "," + (*m)[5] : lines[i]);
  }
  return counts;
}

// Comparisons, exchanges and moves on n equal values, worked out by hand:
// an exchange is three moves, and the improved insertion sets every
// element from the second aside and puts it back.
// Merge sort on n equal values takes the left half whole at each merge,
// comparing once an element of it, and moves every element of a merged
// part to B and back: the recurrences of its halves.
long MergeComparisons(long n) { return n <= 1 ? 0 : (n + 1) / 2 + MergeComparisons((n + 1) / 2) + MergeComparisons(n / 2); }
long MergedElements(long n) { return n <= 1 ? 0 : n + MergedElements((n + 1) / 2) + MergedElements(n / 2); }

std::vector<std::string> EqualFillCounts(long n) {
  const std::string all_pairs = std::to_string(n * (n - 1) / 2), all_but_one = std::to_string(n - 1);
  return {"equal,simple-exchange," + all_pairs + ",0,0",
          "equal,minimum-selection," + all_pairs + "," + all_but_one + "," + std::to_string(3 * (n - 1)),
          "equal,bubble," + all_pairs + ",0,0",
          "equal,improved-bubble," + all_but_one + ",0,0",
          "equal,insertion," + all_but_one + ",0,0",
          "equal,improved-insertion," + all_but_one + ",0," + std::to_string(2 * (n - 1)),
          "equal,quick," + all_pairs + ",0," + std::to_string(2 * (n - 1)),
          "equal,merge," + std::to_string(MergeComparisons(n)) + ",0," + std::to_string(2 * MergedElements(n))};
}

std::vector<std::string> RowsOf(const std::vector<std::string>& counts, const std::string& fill) {
  std::vector<std::string> rows;
  for (const std::string& c : counts)
    if (c.starts_with(fill + ",")) rows.push_back(c);
  return rows;
}

// The binary through a pipe at a small size; the counts at every size are
// the unit tests' (TableCsv), which run the same code on a fake clock.
TEST(TableCommand, CsvHasEveryFillAndMethodAndTheClosedFormsOnEqualValues) {
  const auto counts = CsvCounts(RunPiped({"--table", "--seed", "7", "--csv", "--size", "100"}), 100, 5);
  EXPECT_EQ(RowsOf(counts, "equal"), EqualFillCounts(100));
  const std::vector<std::string> fills = {"ascending", "descending", "equal", "random", "nearly-sorted"};
  for (const std::string& fill : fills) EXPECT_EQ(RowsOf(counts, fill).size(), counts.size() / 5) << fill;
}

TEST(TableCommand, TheSameSeedRepeatsTheCountsAndAnotherChangesTheRandomOnes) {
  const std::vector<std::string> arguments = {"--table", "--size", "100", "--csv", "--seed"};
  const auto with = [&](const char* seed) {
    std::vector<std::string> a = arguments;
    a.push_back(seed);
    return CsvCounts(RunPiped(a), 100, 5);
  };
  const auto first = with("7");
  EXPECT_EQ(with("7"), first);
  const auto other = with("8");
  EXPECT_EQ(RowsOf(other, "equal"), EqualFillCounts(100));
  EXPECT_NE(RowsOf(other, "random"), RowsOf(first, "random"));
}

struct TextLocale {
  const char* Name;
  std::map<std::string, std::string> Environment;
  bool Ascii;  // else UTF-8
};

// Without --seed the text form names the seed it drew from the clock, and
// that seed gives the same arrays again.
TEST(TableCommand, TextFormNamesItsSeedInTheLocalesCharactersAndTheSeedRepeatsTheRun) {
  const TextLocale locales[] = {
      {"C", {{"LC_ALL", "C"}}, true},
      {"C.UTF-8", {{"LC_ALL", "C.UTF-8"}}, false},
      {"missing hu_HU.UTF-8", {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "hu_HU.UTF-8"}}, false},
  };
  for (const TextLocale& locale : locales) {
    SCOPED_TRACE(locale.Name);
    const std::string seed_line = locale.Ascii ? "Egybevetes: 100 elem, a veletlen szamok kezdoerteke (--seed): "
                                               : "Egybevetés: 100 elem, a véletlen számok kezdőértéke (--seed): ";
    const std::string random_fill = locale.Ascii ? "Veletlennel" : "Véletlennel";
    const Outcome text = RunPiped({"--table", "--size", "100", "--fill", "random"}, locale.Environment);
    ASSERT_EQ(text.Status, 0) << text.Err;
    if (locale.Ascii) {
      for (char byte : text.Out) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << text.Out;
    }
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_GT(lines.size(), 3u) << text.Out;
    ASSERT_TRUE(lines[0].starts_with(seed_line)) << lines[0];
    const std::string seed = lines[0].substr(seed_line.size());
    ASSERT_TRUE(MatchWhole(seed, "[0-9]+").has_value()) << lines[0];

    const std::vector<std::string> again =
        CsvCounts(RunPiped({"--table", "--size", "100", "--fill", "random", "--seed", seed, "--csv"}), 100, 1);
    // A row a method, a blank line and the note on the abbreviations.
    ASSERT_EQ(lines.size(), 3 + again.size() + 2) << text.Out;
    const std::string row = random_fill + " +.+? +([0-9]+) +([0-9]+) +(< )?[0-9]+,[0-9]+ +[0-9]+,[0-9]";
    for (size_t i = 0; i < again.size(); ++i) {
      // The text gives comparisons and moves, the CSV exchanges between them.
      const auto m = MatchWhole(lines[3 + i], row);
      ASSERT_TRUE(m.has_value()) << lines[3 + i];
      const auto csv = MatchWhole(again[i], "[a-z-]+,[a-z-]+,([0-9]+),[0-9]+,([0-9]+)");
      ASSERT_TRUE(csv.has_value()) << again[i];
      EXPECT_EQ((*csv)[1] + "," + (*csv)[2], (*m)[1] + "," + (*m)[2]) << again[i] << " against " << lines[3 + i];
    }
  }
}

TEST(TableCommand, WritesIntoAFileAndFailsWhenItCannotWrite) {
  char path[] = "/tmp/sortbench-table-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  Outcome to_file = RunPiped({"--table", "--fill", "equal", "--size", "100", "--seed", "7", "--csv"}, {}, path);
  to_file.Out = ReadAll(open(path, O_RDONLY));
  unlink(path);
  EXPECT_EQ(CsvCounts(to_file, 100, 1), EqualFillCounts(100));

  const Outcome full = RunPiped({"--table", "--fill", "equal", "--size", "100", "--csv"}, {}, "/dev/full");
  EXPECT_EQ(full.Status, 1);
  EXPECT_EQ(full.Err, "sortbench: cannot write the table\n");
}

TEST(CommandLine, HelpAndVersionThatCannotBeWrittenFailWithOneLine) {
  const struct {
    const char* Option;
    const char* Error;
  } cases[] = {{"--help", "sortbench: cannot write the help\n"}, {"--version", "sortbench: cannot write the version\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Option);
    const Outcome full = RunPiped({c.Option}, {}, "/dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, c.Error);
  }
}

using CommandLineInATerminal = SortbenchSession;

TEST_F(CommandLineInATerminal, AWrongOptionGivesTwoLinesAndStatus2AndLeavesTheTerminalAlone) {
  StartWithArguments({"--table", "--size", "5000"});
  EXPECT_EQ(ExitStatus(), 2);
  const auto row = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
  Expect([&] { return terminal.Row(2) == row("Try 'sortbench --help'."); }, "the second line");
  EXPECT_EQ(terminal.Row(1), row("sortbench: --size takes a whole number from 100 to 1000, not '5000'"));
  EXPECT_EQ(terminal.Row(3), row("")) << terminal.ScreenDump();
  ExpectTerminalRestored();
}

TEST_F(CommandLineInATerminal, TheTablePrintsAsPlainLinesAndLeavesTheTerminalAlone) {
  StartWithArguments({"--table", "--size", "100", "--fill", "equal", "--seed", "7"});
  EXPECT_EQ(ExitStatus(), 0);
  Expect([&] { return terminal.Row(8).starts_with("Azonosakkal  Beillesztéses "); }, "the last row");
  EXPECT_TRUE(terminal.Row(1).starts_with("Egybevetés: 100 elem, a véletlen számok kezdőértéke (--seed): 7 "))
      << terminal.ScreenDump();
  ExpectTerminalRestored();
}

using SeededWorkbench = SortbenchSession;

// The board and the handout: a random fill in the workbench started with
// --seed 7 is the array of the table's random rows of seed 7, so the
// comparison page and the table count alike.
TEST_F(SeededWorkbench, CountsAsTheTableOfItsSeed) {
  const Outcome table = RunPiped({"--table", "--fill", "random", "--seed", "7", "--size", "100", "--csv"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  std::vector<std::string> rows;  // comparisons,moves of each method
  std::istringstream csv(table.Out);
  std::string line;
  std::getline(csv, line);
  ASSERT_TRUE(line.starts_with("fill,method,size,comparisons,exchanges,moves,")) << line;
  while (std::getline(csv, line)) {
    const auto m = MatchWhole(line, "random,[a-z-]+,100,([0-9]+),[0-9]+,([0-9]+),.*");
    ASSERT_TRUE(m.has_value()) << line;
    rows.push_back((*m)[1] + "," + (*m)[2]);
  }
  ASSERT_FALSE(rows.empty()) << table.Out;

  StartWithArguments({"--seed", "7"});
  ASSERT_TRUE(MainMenuShown());
  FillRandomlyAndReturn();
  if (HasFatalFailure()) return;
  terminal.Send("e");
  ASSERT_TRUE(terminal.WaitUntil(
      [&] { return RowHolding(terminal, "Legkevesebb összehasonlítás és mozgatás együtt: ") != 0 && SpinnerTurning(); },
      std::chrono::seconds(60)))
      << terminal.ScreenDump();
  // The page lists the methods in the table's order.
  const std::vector<ComparedMethod> methods = ComparedMethods(terminal);
  ASSERT_EQ(methods.size(), rows.size()) << terminal.ScreenDump();
  for (size_t m = 0; m < methods.size(); ++m)
    EXPECT_EQ(methods[m].Comparisons + "," + methods[m].Moves, rows[m]) << methods[m].Name << "\n" << terminal.ScreenDump();
}

}  // namespace
