/*
 * Runs the sortbench binary as a child process and reads back what it shows: CSV tables through
 * popen, and the interactive comparison page through a pseudo-terminal driven by keystrokes. Each
 * of the three public printers measures twice, first with nothing beside it and then while a
 * BusyLoop child spins on a core, and prints Markdown tables of median [min..max] over the runs.
 * PrintFirstRunTimes sets the program's table times beside the bench's own plain loops timed here,
 * PrintBubbleRatios divides bubble's time per comparison by the improved bubble's, and
 * PrintVerdictPages checks whether a method named alone as fastest stays named on every page. A
 * step that fails prints a message on stderr and exits with status 1.
 */
#include "shown_times.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/method_measure.h"
#include "model/method_table.h"
#include "plain_sorts.h"
#include "pty_terminal.h"
#include "runtime/random.h"
#include "sortbench_screen.h"
#include "stats.h"

namespace {

using namespace std::chrono_literals;

// One process spinning on a core for as long as it lives: the busy machine
// a class's computer often is.
class BusyLoop {
 public:
  // fork returns 0 in the child, which then never leaves the loop; the parent keeps the child's
  // pid, or -1 if fork failed. The empty volatile asm gives the loop a side effect, so it is not
  // optimised away.
  BusyLoop() : pid_(fork()) {
    if (pid_ == 0) {
      for (;;) asm volatile("");
    }
  }
  // Only a parent holding a real child's pid acts; waitpid reaps the killed child so it does not
  // linger as a zombie.
  ~BusyLoop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // A copy would kill and wait for the same child a second time.
  BusyLoop(const BusyLoop&) = delete;
  BusyLoop& operator=(const BusyLoop&) = delete;

 private:
  pid_t pid_;
};

struct TableRow {
  double Comparisons = 0;
  double Microseconds = 0;
};

// fill -> method -> size -> the row, from one run of `--table --csv`.
using TableRun = std::map<std::string, std::map<std::string, std::map<int, TableRow>>>;

// Runs the binary with seed 7 and CSV output and splits each line at commas. Data rows give fill,
// method and size in fields 0 to 2 and the comparisons in field 3. A pipe that cannot be opened,
// or a command that exits non-zero, ends the bench.
TableRun RunTable(const std::string& binary, const std::string& fill, const std::string& sizes) {
  const std::string command = binary + " --table --size " + sizes + " --fill " + fill + " --seed 7 --csv";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    std::fprintf(stderr, "bench: cannot run %s\n", command.c_str());
    std::exit(1);
  }
  TableRun run;
  char line[512];
  // The time's column by its name in the header, wherever the counts put it.
  size_t time = 0;
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (fields.empty()) continue;
    if (fields[0] == "fill") {
      // A header without "time_us" gives fields.size() here, so data rows as wide as the header
      // are then skipped.
      time = static_cast<size_t>(std::find(fields.begin(), fields.end(), "time_us") - fields.begin());
      continue;
    }
    // time stays 0 until a header has been read, and column 0 holds the fill, so rows before the
    // header are skipped.
    if (time == 0 || fields.size() <= time) continue;
    run[fields[0]][fields[1]][std::stoi(fields[2])] = {std::stod(fields[3]), std::stod(fields[time])};
  }
  if (pclose(pipe) != 0) {
    std::fprintf(stderr, "bench: %s failed\n", command.c_str());
    std::exit(1);
  }
  return run;
}

// Bubble's time per comparison over the improved bubble's, by fill and size.
std::map<std::pair<std::string, int>, Series> BubbleRatios(const std::string& binary, int runs) {
  std::map<std::pair<std::string, int>, Series> ratios;
  for (int r = 0; r < runs; ++r)
    for (const std::string fill : {"random", "descending"}) {
      TableRun run = RunTable(binary, fill, "100,200,400,1000");
      for (const auto& [size, bubble] : run[fill]["bubble"]) {
        const TableRow improved = run[fill]["improved-bubble"][size];
        ratios[{fill, size}].Add((bubble.Microseconds / bubble.Comparisons) /
                                 (improved.Microseconds / improved.Comparisons));
      }
    }
  return ratios;
}

// The names after "leggyorsabb: " on the comparison page, up to the full stop.
std::string FastestNamed(const PtyTerminal& terminal) {
  std::string verdict;
  const int first = VerdictRow(terminal);
  // first != 0 keeps the loop from running while no verdict row is on screen; the condition sees
  // the outer first, not the one declared in the body.
  for (int row = first; first != 0 && row <= std::min(first + 3, 23); ++row) {
    std::string text = terminal.Text(row, 2, 77);  // inside the frame
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    verdict += ' ';
    verdict.append(text, first);
  }
  const std::string label = "leggyorsabb: ";
  const size_t start = verdict.find(label);
  if (start == std::string::npos) return "?";
  const size_t end = verdict.find('.', start);
  return verdict.substr(start + label.size(), end - start - label.size());
}

// A match counts only when followed by the end, a comma or a blank, so "ab" does not count inside
// "abc"; the character before a match is not checked.
bool Named(const std::string& verdict, const std::string& method) {
  for (size_t at = verdict.find(method); at != std::string::npos; at = verdict.find(method, at + 1)) {
    const size_t after = at + method.size();
    if (after == verdict.size() || verdict[after] == ',' || verdict[after] == ' ') return true;
  }
  return false;
}

// Waits up to 60 seconds; on timeout the whole screen goes to stderr with the message before the
// exit.
void Expect(PtyTerminal& terminal, const std::function<bool()>& condition, const char* what) {
  if (terminal.WaitUntil(condition, 60s)) return;
  std::fprintf(stderr, "bench: %s did not happen; the screen:\n%s", what, terminal.ScreenDump().c_str());
  std::exit(1);
}

// The comparison page shown `pages` times in a row on one random fill of
// `size` entries; the verdict of each page.
std::vector<std::string> VerdictPages(const std::string& binary, int size, int pages) {
  PtyTerminal terminal;
  terminal.Start({binary, "--seed", "7"});
  const auto mainMenu = [&] { return MainMenuComplete(terminal); };
  const auto spinner = [&] { return SpinnerTurning(terminal); };
  Expect(terminal, mainMenu, "the main menu");
  terminal.Send("P");
  Expect(terminal, [&] { return terminal.Text(12, 20, 9) == "Tömbméret"; }, "the size prompt");
  terminal.Send(std::to_string(size) + "\r");
  Expect(terminal, mainMenu, "the main menu after the size");
  terminal.Send("Fl");
  Expect(terminal, [&] { return terminal.Row(1).find("véletlenekkel") != std::string::npos && spinner(); },
         "the random fill");
  terminal.Send("\x1b");
  Expect(terminal, [&] { return terminal.Text(5, 14, 11) == "Föltöltések"; }, "the filling menu");
  terminal.Send("\x1b");
  Expect(terminal, mainMenu, "the main menu after the fill");
  std::vector<std::string> verdicts;
  for (int page = 1; page <= pages; ++page) {
    terminal.Send("E");
    // The page is read only once the verdict row is there and the spinner at column 40, row 24
    // shows one of its four characters.
    Expect(terminal, [&] { return VerdictRow(terminal) != 0 && spinner(); },
           "the comparison page");
    verdicts.push_back(FastestNamed(terminal));
    terminal.Send("\r");
    Expect(terminal, mainMenu, "the main menu after the comparison");
  }
  terminal.Send("\x1b");
  terminal.WaitExit(5000ms);
  return verdicts;
}

// Each size doubles the one before, so a growth figure compares n with n/2.
constexpr int FirstRunSizes[] = {100, 200, 400, 800};
constexpr int NeverSeenArrays = 15;

// Microseconds of one plain-loop sort of each of NeverSeenArrays arrays
// filled as the random fill fills, each sorted once: the processor meets
// every one for the first time. The median of them.
double NeverSeenMicroseconds(MethodId method, int n, RandomGenerator& random) {
  std::vector<double> times;
  PlainArray a{};
  for (int k = 0; k < NeverSeenArrays; ++k) {
    for (int i = 1; i <= n; ++i) a[i] = static_cast<int16_t>(random.Below(n));
    const auto start = std::chrono::steady_clock::now();
    PlainSorts.at(method)(a, n);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (!std::is_sorted(a.begin() + 1, a.begin() + n + 1)) {
      std::fprintf(stderr, "bench: the plain loop of %s does not sort\n", MethodOf(method).Token.data());
      std::exit(1);
    }
  }
  return Median(times);
}

// Per method token and size: the program's time, the never-seen median,
// and the program's time per doubling over one run each.
struct FirstRunSeries {
  // The two growth maps get entries only from the second size on.
  std::map<std::string, std::map<int, Series>> Program, NeverSeen, ProgramGrowth, NeverSeenGrowth;
};

// One table run covers all sizes. The generator's seed depends on the run index, so each run sorts
// different arrays while a rerun of the bench repeats them. A method absent from the table reads
// as 0 µs, since operator[] inserts an empty row.
void MeasureFirstRuns(const std::string& binary, int run, FirstRunSeries& series) {
  std::string sizes;
  for (int n : FirstRunSizes) {
    if (!sizes.empty()) sizes += ',';
    sizes += std::to_string(n);
  }
  TableRun table = RunTable(binary, "random", sizes);
  RandomGenerator random{static_cast<uint32_t>(20261213 + run)};
  for (const auto& [method, plain] : PlainSorts) {
    const std::string token(MethodOf(method).Token);
    double before = 0, neverSeenBefore = 0;
    for (int n : FirstRunSizes) {
      const double program = table["random"][token][n].Microseconds;
      const double neverSeen = NeverSeenMicroseconds(method, n, random);
      series.Program[token][n].Add(program);
      series.NeverSeen[token][n].Add(neverSeen);
      // before is 0 at the first size, so 100 gets no growth; 400 µs at 200 after 100 µs at 100
      // records 4.0.
      if (before > 0) {
        series.ProgramGrowth[token][n].Add(program / before);
        series.NeverSeenGrowth[token][n].Add(neverSeen / neverSeenBefore);
      }
      before = program;
      neverSeenBefore = neverSeen;
    }
  }
}

std::string Shown(const Series& series, const char* format = "%.2f") {
  const std::string one = format;
  char text[64];
  std::snprintf(text, sizeof text, (one + " [" + one + ".." + one + "]").c_str(), series.Median(), series.Min(),
                series.Max());
  return text;
}

void PrintFirstRunTable(const FirstRunSeries& series, const char* machine) {
  std::printf("\n%s:\n\n", machine);
  std::printf("| %-17s | %4s | %-24s | %-24s | %-18s |\n", "method", "size", "sortbench µs", "never seen µs",
              "sortbench / never");
  std::printf("|-------------------|------|--------------------------|--------------------------|--------------------|\n");
  for (const auto& [method, plain] : PlainSorts) {
    const std::string token(MethodOf(method).Token);
    for (int n : FirstRunSizes) {
      Series ratio;
      const Series& program = series.Program.at(token).at(n);
      const Series& neverSeen = series.NeverSeen.at(token).at(n);
      // Run r of the program is paired with run r of the plain loops, since MeasureFirstRuns adds
      // both in the same call; this needs equal counts in the two series.
      for (size_t r = 0; r < program.Values().size(); ++r) ratio.Add(program.Values()[r] / neverSeen.Values()[r]);
      std::printf("| %-17s | %4d | %-24s | %-24s | %-18s |\n", token.c_str(), n, Shown(program, "%.1f").c_str(),
                  Shown(neverSeen, "%.1f").c_str(), Shown(ratio).c_str());
    }
  }
  std::printf("\nTime per doubling (the elementary methods' comparisons grow 4.0x, minimum selection's exchanges 2.0x;\n"
              "quick sort's and merge sort's a little over 2x):\n\n");
  std::printf("| %-17s | %7s | %-18s | %-18s |\n", "method", "sizes", "sortbench --table", "never seen");
  std::printf("|-------------------|---------|--------------------|--------------------|\n");
  for (const auto& [method, plain] : PlainSorts) {
    const std::string token(MethodOf(method).Token);
    // Growth keys start at 200, so rows read 100-200, 200-400 and 400-800.
    for (const auto& [n, growth] : series.ProgramGrowth.at(token))
      std::printf("| %-17s | %3d-%-3d | %-18s | %-18s |\n", token.c_str(), n / 2, n, Shown(growth).c_str(),
                  Shown(series.NeverSeenGrowth.at(token).at(n)).c_str());
  }
}

}  // namespace

// The quiet runs all finish before the busy loop starts, and the inner scope kills it before
// anything is printed.
void PrintFirstRunTimes(const std::string& binary, int runs) {
  std::printf("\nFirst-run times, random fill: `sortbench --table --fill random --seed 7` against the median of\n"
              "single plain-loop sorts of %d never-seen arrays of the same size, each sorted once;\n"
              "median [min..max] of %d runs.\n", NeverSeenArrays, runs);
  FirstRunSeries quiet, busy;
  for (int run = 0; run < runs; ++run) MeasureFirstRuns(binary, run, quiet);
  {
    BusyLoop loop;
    for (int run = 0; run < runs; ++run) MeasureFirstRuns(binary, run, busy);
  }
  PrintFirstRunTable(quiet, "Quiet");
  PrintFirstRunTable(busy, "One busy loop beside");
}

void PrintBubbleRatios(const std::string& binary, int runs) {
  std::printf("\nBubble / improved bubble, time per comparison, from `sortbench --table --seed 7 --csv`;\n"
              "median [min..max] of %d runs; target 0.85..1.15.\n\n", runs);
  auto quiet = BubbleRatios(binary, runs);
  std::map<std::pair<std::string, int>, Series> busy;
  {
    BusyLoop loop;
    busy = BubbleRatios(binary, runs);
  }
  std::printf("| %-10s | %5s | %-20s | %-20s |\n", "fill", "size", "quiet", "one busy loop beside");
  std::printf("|------------|-------|----------------------|----------------------|\n");
  // Rows come in the quiet map's order, by fill name and then size, each paired with the busy
  // series of the same key.
  for (auto& [key, series] : quiet) {
    char shown[2][32];
    Series* both[2] = {&series, &busy[key]};
    for (int k = 0; k < 2; ++k)
      std::snprintf(shown[k], sizeof shown[k], "%.2f [%.2f..%.2f]", both[k]->Median(), both[k]->Min(), both[k]->Max());
    std::printf("| %-10s | %5d | %-20s | %-20s |\n", key.first.c_str(), key.second, shown[0], shown[1]);
  }
}

// One busy loop runs beside both sizes, 1000 first. The tally counts identical verdict strings and
// lists them in std::map's alphabetical order.
void PrintVerdictPages(const std::string& binary, int pages) {
  std::printf("\n%d comparison pages in a row on one random fill (seed 7), one busy loop beside them:\n", pages);
  BusyLoop loop;
  for (const int size : {1000, 200}) {
    const std::vector<std::string> verdicts = VerdictPages(binary, size, pages);
    std::map<std::string, int> tally;
    for (const std::string& verdict : verdicts) ++tally[verdict];
    std::printf("\nsize %d, \"leggyorsabb:\" on each page:\n", size);
    for (const auto& [verdict, count] : tally) std::printf("  %2d pages: %s\n", count, verdict.c_str());
    // A method named alone must be named on every page, or the verdict flips.
    std::set<std::string> flipping;
    for (const std::string& alone : verdicts) {
      // A verdict with a comma or " és " names several methods and is skipped. Worked case: pages
      // "A", "A, B" and "B" put A in flipping (missing from the third page) and B (missing from
      // the first), so the count is 2.
      if (alone.find(',') != std::string::npos || alone.find(" és ") != std::string::npos) continue;
      for (const std::string& other : verdicts)
        if (!Named(other, alone)) flipping.insert(alone);
    }
    std::printf("  methods named alone on one page and missing on another: %zu\n", flipping.size());
  }
}
