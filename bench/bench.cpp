// Runs sortbench and a peer full-screen program (dialog --menu) under an
// 80x25 pseudo-terminal read by a terminal emulator, alternating the two,
// and prints one table: bytes to the terminal, keystroke latency, idle
// cost and start-up time, each a median with min and max.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "paint_limit.h"
#include "process_usage.h"
#include "pty_terminal.h"
#include "shown_times.h"
#include "sortbench_screen.h"
#include "stats.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto Down = PtyTerminal::Key::Down;
constexpr auto Up = PtyTerminal::Key::Up;
constexpr auto Left = PtyTerminal::Key::Left;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads output until the program has been quiet for a while.
void Settle(PtyTerminal& terminal, std::chrono::milliseconds quiet = 150ms) {
  while (terminal.Pump(quiet) > 0) {
  }
}

void Require(bool condition, const char* what, const PtyTerminal& terminal) {
  if (condition) return;
  std::fprintf(stderr, "bench: %s did not happen; the screen:\n%s", what, terminal.ScreenDump().c_str());
  std::exit(1);
}

struct Figures {
  std::map<std::string, Series> Values;
  Series& operator[](const std::string& name) { return Values[name]; }
};

// Idle cost over a stretch of time while the program waits; the caller
// lets the screen settle first where the program should fall silent.
// With per_second, the figures are per second of the stretch.
void MeasureIdle(PtyTerminal& terminal, Figures& figures, const std::string& name, int seconds,
                 bool per_second = false) {
  const ProcessUsage before = ReadProcessUsage(terminal.Pid());
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) terminal.Pump(100ms);
  const ProcessUsage after = ReadProcessUsage(terminal.Pid());
  const double divisor = per_second ? seconds : 1;
  const std::string unit = per_second ? " per s" : "";
  figures[name + " CPU ms" + unit].Add((after.CpuSeconds - before.CpuSeconds) * 1000.0 / divisor);
  figures[name + " wake-ups" + unit].Add(static_cast<double>(after.Wakeups - before.Wakeups) / divisor);
  figures[name + " preemptions" + unit].Add(static_cast<double>(after.Preemptions - before.Preemptions) / divisor);
}

// 10 000 characters pasted at the size prompt, then Enter: the bytes until the
// prompt is back, and the CPU time spent absorbing them.
void MeasurePaste(PtyTerminal& terminal, Figures& figures) {
  const size_t bytes_before = terminal.BytesReceived();
  const ProcessUsage before = ReadProcessUsage(terminal.Pid());
  terminal.Send(std::string(10000, '7'));
  // The field takes 21 characters: the cursor stops in its last column.
  Require(terminal.WaitUntil([&] { return terminal.Cursor() == std::pair{63, 12}; }), "the pasted line", terminal);
  terminal.Send("\r");
  Require(terminal.WaitUntil([&] { return terminal.Cursor() == std::pair{42, 12} && terminal.Text(12, 42, 3) == "   "; }),
          "the size prompt after the paste", terminal);
  Settle(terminal);
  const ProcessUsage after = ReadProcessUsage(terminal.Pid());
  figures["bytes: 10000-char paste"].Add(static_cast<double>(terminal.BytesReceived() - bytes_before));
  figures["paste CPU ms"].Add((after.CpuSeconds - before.CpuSeconds) * 1000.0);
}

// Alternate Down and Up; each press is timed until the highlight has moved.
void MeasureLatency(PtyTerminal& terminal, Figures& figures, int presses,
                    const std::function<bool(int)>& highlighted_item_is) {
  for (int press = 0; press < presses; ++press) {
    const int target = press % 2 == 0 ? 2 : 1;
    const auto start = Clock::now();
    terminal.Press(target == 2 ? Down : Up);
    Require(terminal.WaitUntil([&] { return highlighted_item_is(target); }, 2000ms), "the highlight move", terminal);
    figures["latency ms"].Add(MillisecondsSince(start));
  }
}

// Bytes from a key until the screen it leads to is complete; the rest of
// that update (the cursor's last move) is read before counting, well before
// a spinner's next step 100 ms later.
void MeasureKeyBytes(PtyTerminal& terminal, Figures& figures, PaintLimits& limits, const std::string& figure,
                     const std::function<void()>& press, const std::function<bool()>& complete,
                     const std::string& time_figure = "") {
  const size_t before = terminal.BytesReceived();
  const auto start = Clock::now();
  press();
  Require(terminal.WaitUntil(complete), figure.c_str(), terminal);
  if (!time_figure.empty()) figures[time_figure].Add(MillisecondsSince(start));
  terminal.Pump(20ms);
  figures[figure].Add(static_cast<double>(terminal.BytesReceived() - before));
  limits.Note(figure, terminal);
}

// ---------------------------------------------------------------- sortbench

class Sortbench {
 public:
  explicit Sortbench(PtyTerminal& terminal) : t_(terminal) {}

  bool MainMenuComplete() const { return ::MainMenuComplete(t_); }
  // The second letter of an item is bright only while the item is highlighted.
  bool Highlighted(int item) const {
    for (int i = 1; i <= 6; ++i)
      if (t_.Bold(12, 5 + i) != (i == item)) return false;
    return true;
  }
  bool SpinnerTurning() const { return ::SpinnerTurning(t_); }
  bool Contains(int row, const std::string& text) const { return t_.Row(row).find(text) != std::string::npos; }

  // Esc ends a listing page, and Esc again leaves the submenu through its
  // one-second "Vége" page, back to the main menu.
  void BackToMainMenu(int title_column, const std::string& title) {
    t_.Send("\x1b");
    Require(t_.WaitForText(5, title_column, title), "the submenu after its page", t_);
    Settle(t_, 100ms);
    t_.Send("\x1b");
    Require(t_.WaitUntil([&] { return MainMenuComplete(); }, 5000ms), "the main menu after the submenu", t_);
  }

 private:
  PtyTerminal& t_;
};

// Every cell's character and look, to tell what a key changed.
std::vector<std::pair<char32_t, uint64_t>> CellLooks(const PtyTerminal& terminal) {
  std::vector<std::pair<char32_t, uint64_t>> looks;
  for (int row = 1; row <= terminal.Rows(); ++row)
    for (int column = 1; column <= terminal.Columns(); ++column)
      looks.push_back({terminal.Char(column, row), terminal.Style(column, row)});
  return looks;
}

// Ten steps of the race of all five on the lesson's elements, and ten of
// bubble paired with the improved bubble, each measured by step.
template <class Step, class Counted, class Press>
void MeasureRaceAndPair(PtyTerminal& terminal, const Step& step, const Counted& counted, const Press& space) {
  constexpr int RaceSteps = 10;
  const auto backToStepView = [&] {
    terminal.Send("\x1b");
    Require(terminal.WaitUntil([&] { return terminal.Row(21).find("Összehasonlítások") != std::string::npos; }),
            "the step view after Esc", terminal);
    Settle(terminal, 100ms);
  };
  terminal.Send("V");
  Require(terminal.WaitUntil(counted(22, "Lépés: 0 ")), "the race", terminal);
  Settle(terminal);
  for (int k = 1; k <= RaceSteps; ++k)
    step("bytes: one race step", space, counted(22, "Lépés: " + std::to_string(k) + " "), k == RaceSteps, true);
  backToStepView();
  terminal.Send("PJ");
  Require(terminal.WaitUntil(counted(4, "Összehasonlítás: 0 ")), "the pair", terminal);
  Settle(terminal);
  for (int k = 1; k <= RaceSteps; ++k)
    step("bytes: one pair step", space, counted(4, "Összehasonlítás: " + std::to_string(k) + " "), k == RaceSteps,
         true);
  backToStepView();
}

// Bubble stepped by hand on the first 25 elements of the random fill, 40
// steps forward and 40 back: the bytes of each step, and the cost of the
// paused view. Then ten steps of the race of all five methods on the same
// elements and ten of bubble paired with the improved bubble. A step's
// yardstick is one paint of the cells it changed (the bars, marks and
// labels of the pairs, the lines and variables of the texts, the counts),
// taken where both ways change the same cells: the last step forward and
// the first step back; for the race and the pair, the last step.
void MeasureStepView(PtyTerminal& terminal, Figures& figures, PaintLimits& limits, int idleSeconds, bool raceAndPair) {
  terminal.Send("L");
  Require(terminal.WaitUntil([&] { return StepMenuShown(terminal); }), "the step menu", terminal);
  terminal.Send("B");
  Require(terminal.WaitUntil([&] { return terminal.Row(23).find("200 ms") != std::string::npos; }), "the step view",
          terminal);
  Settle(terminal);
  constexpr int Steps = 40;
  // With ownPaint, every step is also held against one paint of the cells
  // it changed itself, as a percentage.
  const auto step = [&](const std::string& figure, const std::function<void()>& press,
                        const std::function<bool()>& done, bool yardstick, bool ownPaint = false) {
    const auto before = CellLooks(terminal);
    const size_t bytes = terminal.BytesReceived();
    press();
    Require(terminal.WaitUntil(done), figure.c_str(), terminal);
    Settle(terminal, 50ms);
    const double written = static_cast<double>(terminal.BytesReceived() - bytes);
    figures[figure].Add(written);
    if (!yardstick && !ownPaint) return;
    const auto after = CellLooks(terminal);
    const auto changed = [&](int column, int row) {
      const size_t cell = static_cast<size_t>((row - 1) * terminal.Columns() + column - 1);
      return before[cell] != after[cell] ? PaintLimits::Keep::Written : PaintLimits::Keep::No;
    };
    if (yardstick) limits.NoteOnly(figure, terminal, changed);
    if (ownPaint) {
      PaintLimits own(PAINTER_BINARY);
      own.NoteOnly(figure, terminal, changed);
      figures[figure + " % of own paint"].Add(100 * written / own.Limit(figure));
    }
  };
  const auto counted = [&](int row, const std::string& counts) {
    return [&terminal, row, counts] { return terminal.Row(row).find(counts) != std::string::npos; };
  };
  const auto space = [&] { terminal.Send(" "); };
  for (int k = 1; k <= Steps; ++k)
    step("bytes: one step", space, counted(21, "száma: " + std::to_string(k) + ","), k == Steps);
  for (int k = Steps - 1; k >= 1; --k)
    step("bytes: one step back", [&] { terminal.Press(Left); }, counted(21, "száma: " + std::to_string(k) + ","),
         k == Steps - 1);
  MeasureIdle(terminal, figures, "paused step view", idleSeconds);

  // An earlier build measured beside this one may have neither.
  if (raceAndPair) MeasureRaceAndPair(terminal, step, counted, space);

  terminal.Send("\x1b");
  Require(terminal.WaitUntil([&] { return StepMenuShown(terminal); }), "the step menu after Esc", terminal);
  Settle(terminal, 100ms);
  terminal.Send("\x1b");
  Require(terminal.WaitUntil([&] { return Sortbench(terminal).MainMenuComplete(); }, 5000ms),
          "the main menu after the step menu", terminal);
  Settle(terminal, 100ms);
}


void MeasureSortbench(const std::string& binary, Figures& figures, PaintLimits& limits, int latency_presses,
                      int idle_seconds, bool race_and_pair) {
  PtyTerminal terminal;
  Sortbench program(terminal);
  const auto start = Clock::now();
  terminal.Start({binary});
  Require(terminal.WaitUntil([&] { return program.MainMenuComplete(); }), "the main menu", terminal);
  figures["start-up ms"].Add(MillisecondsSince(start));
  Settle(terminal);
  figures["bytes: start-up to main menu"].Add(static_cast<double>(terminal.BytesReceived()));
  limits.Note("bytes: start-up to main menu", terminal);

  MeasureKeyBytes(
      terminal, figures, limits, "bytes: one Down", [&] { terminal.Press(Down); },
      [&] { return program.Highlighted(2); });
  terminal.Press(Up);
  Require(terminal.WaitUntil([&] { return program.Highlighted(1); }), "Up in the main menu", terminal);

  MeasureLatency(terminal, figures, latency_presses, [&](int item) { return program.Highlighted(item); });
  Settle(terminal);
  MeasureIdle(terminal, figures, "idle in menu", idle_seconds);

  terminal.Send("P");
  Require(terminal.WaitForText(12, 20, "Tömbméret"), "the size prompt", terminal);
  Settle(terminal);
  MeasurePaste(terminal, figures);
  terminal.Send("1000\r");
  Require(terminal.WaitUntil([&] { return program.MainMenuComplete(); }), "the main menu after the size", terminal);
  terminal.Send("F");
  Require(terminal.WaitForText(5, 14, "Föltöltések"), "the filling menu", terminal);
  Settle(terminal);

  MeasureKeyBytes(
      terminal, figures, limits, "bytes: 1000-entry fill page", [&] { terminal.Send("N"); },
      [&] { return program.Contains(23, " 1000:") && program.SpinnerTurning(); });
  MeasureIdle(terminal, figures, "spinner", idle_seconds, true);

  // The sort and comparison pages on a random fill, the usual case.
  terminal.Send("\r");
  Require(terminal.WaitForText(5, 14, "Föltöltések"), "the filling menu after its page", terminal);
  terminal.Send("l");
  Require(terminal.WaitUntil([&] { return program.Contains(23, " 1000:") && program.SpinnerTurning(); }),
          "the random fill", terminal);
  program.BackToMainMenu(14, "Föltöltések");
  terminal.Send("R");
  Require(terminal.WaitForText(5, 16, "Rendezések"), "the sorting menu", terminal);
  Settle(terminal);

  MeasureKeyBytes(
      terminal, figures, limits, "bytes: 1000-entry sort page", [&] { terminal.Send("E"); },
      [&] { return program.Contains(22, "%).") && program.SpinnerTurning(); }, "ms: 1000-entry sort page");

  program.BackToMainMenu(16, "Rendezések");
  Settle(terminal, 100ms);
  MeasureKeyBytes(
      terminal, figures, limits, "bytes: 1000-entry comparison page", [&] { terminal.Send("E"); },
      [&] { return VerdictRow(terminal) != 0 && program.SpinnerTurning(); },
      "ms: 1000-entry comparison page");
  terminal.Send("\r");
  Require(terminal.WaitUntil([&] { return program.MainMenuComplete(); }), "the main menu after comparing", terminal);
  Settle(terminal, 100ms);
  MeasureStepView(terminal, figures, limits, idle_seconds, race_and_pair);
  terminal.Send("\x1b");
  const auto status = terminal.WaitExit(5000ms);
  Require(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0, "the end with status 0", terminal);
}

// The floor under the spinner's figures: a bare 100 ms sleep-and-write loop.
void MeasureTicker(Figures& figures, int idle_seconds) {
  PtyTerminal terminal;
  terminal.Start({TICKER_BINARY});
  // It never falls silent; a second is enough to have it loaded and turning.
  terminal.Pump(1000ms);
  MeasureIdle(terminal, figures, "spinner", idle_seconds, true);
  terminal.Send("x");
  terminal.WaitExit(5000ms);
}

// ---------------------------------------------------------------- the peer

const std::vector<std::string> PeerCommand = {"/usr/bin/dialog", "--menu", "Főmenü", "12", "40", "4",
                                              "1", "Paramétermegadás", "2", "Feltöltés",
                                              "3", "Rendezési módszer", "4", "Vége"};

int FindRow(const PtyTerminal& terminal, const std::string& text) {
  for (int row = 1; row <= terminal.Rows(); ++row)
    if (terminal.Row(row).find(text) != std::string::npos) return row;
  return 0;
}

void MeasurePeer(Figures& figures, int latency_presses, int idle_seconds) {
  PtyTerminal terminal;
  const auto start = Clock::now();
  terminal.Start(PeerCommand);
  Require(terminal.WaitUntil([&] { return FindRow(terminal, "Vége") > 0 && FindRow(terminal, "Cancel") > 0; }),
          "the peer's menu", terminal);
  figures["start-up ms"].Add(MillisecondsSince(start));
  Settle(terminal);
  figures["bytes: start-up to main menu"].Add(static_cast<double>(terminal.BytesReceived()));

  // The peer shows its highlight in colour: the looks of the first two
  // items' texts at start are the highlighted and the plain look.
  const int row = FindRow(terminal, "Paramétermegadás");
  int column = 1;
  while (column < terminal.Columns() && !(terminal.Char(column, row) == U'P' && terminal.Char(column + 1, row) == U'a'))
    ++column;
  const uint64_t highlight = terminal.Style(column + 1, row);
  const uint64_t plain = terminal.Style(column + 1, row + 1);
  auto highlighted = [&](int item) {
    const int other = item == 1 ? 2 : 1;
    return terminal.Style(column + 1, row + item - 1) == highlight &&
           terminal.Style(column + 1, row + other - 1) == plain;
  };

  size_t before = terminal.BytesReceived();
  terminal.Press(Down);
  Require(terminal.WaitUntil([&] { return highlighted(2); }), "Down in the peer's menu", terminal);
  Settle(terminal);
  figures["bytes: one Down"].Add(static_cast<double>(terminal.BytesReceived() - before));
  terminal.Press(Up);
  Require(terminal.WaitUntil([&] { return highlighted(1); }), "Up in the peer's menu", terminal);

  MeasureLatency(terminal, figures, latency_presses, highlighted);
  Settle(terminal);
  MeasureIdle(terminal, figures, "idle in menu", idle_seconds);

  terminal.Send("\x1b");
  terminal.WaitExit(5000ms);
}

// The limit is one paint for a byte figure and the bare ticker for a spinner
// figure; an earlier build of the program, where given, stands beside ours
// with its own ratio to the ticker.
void PrintRow(const char* figure, Figures& ours, Figures& peer, PaintLimits& limits, Figures& ticker, Figures& before,
              bool percentile99 = false) {
  auto cell = [&](Figures& f) -> std::string {
    if (!f.Values.count(figure) || f[figure].Empty()) return "-";
    char text[96];
    Series& s = f[figure];
    if (percentile99)
      std::snprintf(text, sizeof text, "%.2f (p99 %.2f)", s.Median(), s.Percentile(99));
    else
      std::snprintf(text, sizeof text, "%.1f [%.1f..%.1f]", s.Median(), s.Min(), s.Max());
    return text;
  };
  std::string ratio = "-";
  if (const double limit = limits.Limit(figure); limit > 0) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f (%.2fx)", limit, ours[figure].Median() / limit);
    ratio = text;
  } else if (ticker.Values.count(figure) && ticker[figure].Median() > 0) {
    char text[48];
    const double floor = ticker[figure].Median();
    std::snprintf(text, sizeof text, "%.1f (%.2fx)", floor, ours[figure].Median() / floor);
    ratio = text;
  }
  std::string earlier = cell(before);
  if (earlier != "-" && ticker.Values.count(figure) && ticker[figure].Median() > 0) {
    char text[24];
    std::snprintf(text, sizeof text, " (%.2fx)", before[figure].Median() / ticker[figure].Median());
    earlier += text;
  }
  std::printf("| %-33s | %-26s | %-18s | %-26s | %-34s |\n", figure, cell(ours).c_str(), ratio.c_str(),
              cell(peer).c_str(), earlier.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "times") {
    PrintFirstRunTimes(SORTBENCH_BINARY, 5);
    PrintBubbleRatios(SORTBENCH_BINARY, 5);
    PrintVerdictPages(SORTBENCH_BINARY, 16);
    return 0;
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  const int latency_presses = argc > 2 ? std::atoi(argv[2]) : 200;
  const int idle_seconds = argc > 3 ? std::atoi(argv[3]) : 10;
  // BENCH_BASELINE: another build of sortbench, measured in the same runs.
  const char* baseline = std::getenv("BENCH_BASELINE");
  Figures ours, peer, ticker, before;
  PaintLimits limits(PAINTER_BINARY);
  PaintLimits unused(PAINTER_BINARY);
  for (int run = 1; run <= runs; ++run) {
    std::fprintf(stderr, "run %d of %d: sortbench\n", run, runs);
    MeasureSortbench(SORTBENCH_BINARY, ours, limits, latency_presses, idle_seconds, true);
    if (baseline != nullptr && *baseline != 0) {
      std::fprintf(stderr, "run %d of %d: baseline %s\n", run, runs, baseline);
      MeasureSortbench(baseline, before, unused, latency_presses, idle_seconds, false);
    }
    std::fprintf(stderr, "run %d of %d: dialog\n", run, runs);
    MeasurePeer(peer, latency_presses, idle_seconds);
    std::fprintf(stderr, "run %d of %d: bare ticker\n", run, runs);
    MeasureTicker(ticker, idle_seconds);
  }
  std::printf("%d runs alternating; median [min..max]; latency over %d presses a run.\n\n", runs, latency_presses);
  std::printf("| %-33s | %-26s | %-18s | %-26s | %-34s |\n", "figure", "sortbench", "limit", "dialog --menu",
              "baseline");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(35, '-').c_str(), std::string(28, '-').c_str(),
              std::string(20, '-').c_str(), std::string(28, '-').c_str(), std::string(36, '-').c_str());
  for (const char* figure : {"bytes: start-up to main menu", "bytes: one Down", "bytes: 1000-entry fill page",
                             "bytes: 1000-entry sort page", "bytes: 1000-entry comparison page",
                             "bytes: 10000-char paste", "bytes: one step", "bytes: one step back",
                             "bytes: one race step", "bytes: one race step % of own paint", "bytes: one pair step",
                             "bytes: one pair step % of own paint"})
    PrintRow(figure, ours, peer, limits, ticker, before);
  for (const char* figure : {"ms: 1000-entry sort page", "ms: 1000-entry comparison page"})
    PrintRow(figure, ours, peer, limits, ticker, before);
  PrintRow("latency ms", ours, peer, limits, ticker, before, true);
  for (const char* figure : {"idle in menu CPU ms", "idle in menu wake-ups", "spinner CPU ms per s",
                             "spinner wake-ups per s", "spinner preemptions per s", "paste CPU ms", "paused step view CPU ms",
                             "paused step view wake-ups", "start-up ms"})
    PrintRow(figure, ours, peer, limits, ticker, before);
  PrintFirstRunTimes(SORTBENCH_BINARY, runs);
  PrintBubbleRatios(SORTBENCH_BINARY, runs);
  PrintVerdictPages(SORTBENCH_BINARY, 16);
  return 0;
}
