// The real program through its terminal backend, fed bursts of random keys
// with resizes, SIGWINCH, SIGTSTP and SIGCONT, real stops and a stalled
// reader mixed in. After each burst, once the program waits for a key, the
// screen keeps the page rules and the wait costs no CPU; at the end the
// program leaves through "Vége" with status 0 and the terminal as it was.
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>

#include <thread>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "process_usage.h"
#include "sortbench_session.h"
#include "support/random_seed.h"
#include "support/screen_rules.h"

namespace {

// The emulator's screen as the page rules read it: the program's 80x25
// at the top left of a terminal that may be larger.
struct TerminalCells {
  const PtyTerminal& Terminal;
  char32_t Char(int column, int row) const { return Terminal.Char(column, row); }
  bool Bright(int column, int row) const { return Terminal.Bold(column, row); }
};

// The state letter of /proc/<pid>/stat: S sleeping, R running or woken
// and about to, Z ended, and so on; 0 when the process has gone.
char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// The system call the program sleeps in, with its arguments; nothing while
// it runs, or has been woken (by a signal just sent) and is about to.
struct BlockedCall {
  long Number = -1;
  unsigned long Arguments[6] = {};
};

std::optional<BlockedCall> BlockedIn(pid_t pid) {
  if (ProcessState(pid) != 'S') return std::nullopt;
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  if (!(file >> number) || number == "running") return std::nullopt;
  BlockedCall call;
  call.Number = std::stol(number);
  for (unsigned long& argument : call.Arguments) {
    std::string hex;
    if (file >> hex) argument = std::stoul(hex, nullptr, 16);
  }
  return call;
}

bool IsPoll(const BlockedCall& call) {
#ifdef SYS_poll
  if (call.Number == SYS_poll) return true;
#endif
  return call.Number == SYS_ppoll;
}

// poll() with no timeout: the program waits for a key and nothing else.
bool WaitsForever(const BlockedCall& call) {
#ifdef SYS_poll
  if (call.Number == SYS_poll) return static_cast<int>(call.Arguments[2]) < 0;
#endif
  return call.Number == SYS_ppoll && call.Arguments[2] == 0;
}

// Gone, or gone but for its exit status.
bool Ended(pid_t pid) {
  const char state = ProcessState(pid);
  return state == 0 || state == 'Z';
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The test's own CPU time spent in a loop: an interval that a loaded
// machine stretches for a busy program and the test alike, where a wall
// clock interval would give a busy program on a loaded machine little time.
void SpendCpu(double seconds) {
  const double end = ThreadCpuSeconds() + seconds;
  while (ThreadCpuSeconds() < end) {
  }
}

// Per seed, SORTBENCH_MONKEY_BURSTS sets how many bursts (make fuzz runs
// many more).
int Bursts() {
  const char* setting = std::getenv("SORTBENCH_MONKEY_BURSTS");
  return setting ? std::atoi(setting) : 8;
}

constexpr int EventsPerBurst = 24;
// A spinner step sends a few bytes; well under a millisecond of CPU even
// with the sanitizers.
constexpr double CpuPerWrite = 0.002;
constexpr double IdleCpuAllowed = 0.005;
constexpr double IdleInterval = 0.05;  // of the test's own CPU
// Pages that compute (a thousand elements compared five ways) take long
// with the sanitizers on a loaded machine.
constexpr auto RestDeadline = std::chrono::seconds(120);

struct Size {
  int Columns;
  int Rows;
};
// The first five are large enough: every page leaves row 25 blank, so 24 rows will do.
constexpr Size Sizes[] = {{80, 25}, {100, 30}, {81, 26}, {120, 40}, {80, 24}, {79, 25}, {80, 23}, {40, 10}, {20, 3}};

bool TooSmall(int columns, int rows) { return columns < 80 || rows < 24; }

class BackendMonkey : public SortbenchSession, public ::testing::WithParamInterface<uint32_t> {
 protected:
  enum class Rest { Waiting, Spinning };

  void Run() {
    const uint32_t seed = GetParam();
    // Also on standard error, for a run that dies before it can report.
    std::fprintf(stderr, "backend monkey %s\n", SeedNote(seed).c_str());
    SCOPED_TRACE("backend monkey " + SeedNote(seed));
    random_.seed(seed);
    StartProgram();
    ASSERT_TRUE(MainMenuShown()) << terminal.ScreenDump();
    for (burst_ = 1; burst_ <= Bursts(); ++burst_) {
      log_.clear();
      for (int event = 0; event < EventsPerBurst; ++event) {
        RandomEvent();
        if (HasFatalFailure()) return;
      }
      if (TooSmall(terminal.Columns(), terminal.Rows())) ResizeTo(Sizes[random_() % 5]);
      CheckAtRest();
      if (HasFatalFailure()) return;
    }
    Leave();
  }

 private:
  pid_t Pid() const { return terminal.Pid(); }

  // Now and then on a terminal that an earlier program left non-blocking:
  // a stalled reader then refuses writes instead of holding them up.
  void StartProgram() {
    non_blocking_ = random_() % 2 == 0;
    terminal.SetNonBlocking(non_blocking_);
    Start();
  }

  void Note(const std::string& event) { log_ += event + " "; }
  std::string Where() const {
    return "burst " + std::to_string(burst_) + (non_blocking_ ? " on a non-blocking terminal" : "") + " (" + log_ +
           ")";
  }

  void SendKeys(const std::string& keys) {
    terminal.Send(keys);
    std::string shown;
    for (unsigned char c : keys) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : escaped;
    }
    Note("'" + shown + "'");
  }

  void RandomKey() {
    static const std::string hot = "PFRELVNCAMBJIpfrelvncamjbi";
    static const std::string other = "0123456789 +-$x";
    switch (random_() % 10) {
      case 0:
        Note("arrow");
        terminal.Press(static_cast<PtyTerminal::Key>(random_() % 4));
        break;
      case 1:
        Note("F1");
        terminal.Press(PtyTerminal::Key::F1);
        break;
      case 2:
      case 3:
        SendKeys(std::string(1, hot[random_() % hot.size()]));
        break;
      case 4:
        SendKeys(std::string(1, other[random_() % other.size()]));
        break;
      case 5:
        // A number and Enter, so that the size prompt now and then takes
        // an answer and now and then turns one away.
        SendKeys(std::to_string(static_cast<int>(random_() % 1200) - 50) + "\r");
        break;
      case 6:
        SendKeys("\x1b");
        break;
      case 7:
        SendKeys(std::string(random_() % 150, '9'));
        break;
      default: {
        // Any byte but the break key; Ctrl+Z among them.
        char byte;
        do byte = static_cast<char>(random_()); while (byte == '\x03');
        SendKeys(std::string(1, byte));
      }
    }
  }

  void ResizeTo(Size size) {
    Note("resize " + std::to_string(size.Columns) + "x" + std::to_string(size.Rows));
    terminal.Resize(size.Columns, size.Rows);
  }

  // Too small a terminal shows the size needed and the size it is, in time.
  void ExpectSizeNotice() {
    const std::string now = std::to_string(terminal.Columns()) + "x" + std::to_string(terminal.Rows()) + ".";
    ASSERT_TRUE(terminal.WaitUntil([&] {
      const std::string screen = terminal.ScreenDump();
      return (screen.find("80x24") != std::string::npos && screen.find(now) != std::string::npos) || Ended(Pid());
    }, RestDeadline)) << "no size notice in " << Where() << ":\n" << terminal.ScreenDump();
  }

  void RandomEvent() {
    // Keys for a program that has ended would be left for the next one.
    if (Ended(Pid())) return;
    const unsigned pick = random_() % 40;
    if (pick < 30) {
      RandomKey();
    } else if (pick < 33) {
      ResizeTo(Sizes[random_() % std::size(Sizes)]);
      if (TooSmall(terminal.Columns(), terminal.Rows())) ExpectSizeNotice();
    } else if (pick < 35) {
      Note("SIGWINCH");
      terminal.Signal(SIGWINCH);
    } else if (pick < 37) {
      Note("SIGTSTP SIGCONT");
      terminal.Signal(SIGTSTP);
      terminal.Signal(SIGCONT);
    } else if (pick < 38) {
      // A real stop, with keys typed while it lasts.
      Note("SIGSTOP");
      terminal.Signal(SIGSTOP);
      RandomKey();
      RandomKey();
      Note("SIGCONT");
      terminal.Signal(SIGCONT);
    } else {
      StallReader();
    }
    terminal.Pump(std::chrono::milliseconds(0));
  }

  // Reads nothing until the program is blocked writing, with full repaints
  // asked for until it is, or for a short while if it is busy elsewhere;
  // keys and a repaint come while it is blocked.
  void StallReader() {
    Note("stall");
    const auto end = PtyTerminal::Clock::now() + std::chrono::seconds(3);
    auto blocked_writing = [&] {
      const auto call = BlockedIn(Pid());
      return call && call->Number == SYS_write;
    };
    while (!blocked_writing() && !Ended(Pid()) && PtyTerminal::Clock::now() < end) {
      const size_t writes = terminal.ProgramWrites();
      terminal.Signal(SIGWINCH);
      while (terminal.ProgramWrites() == writes && !blocked_writing() && PtyTerminal::Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    RandomKey();
    Note("SIGWINCH");
    terminal.Signal(SIGWINCH);
    RandomKey();
    Note(blocked_writing() ? "read on (it was blocked)" : "read on");
  }

  // Every cell's character and intensity but the spinner's.
  std::u32string PageCells() const {
    std::u32string cells;
    for (int row = 1; row <= terminal.Rows(); ++row)
      for (int column = 1; column <= terminal.Columns(); ++column)
        if (row != 24 || column != 40) {
          cells += terminal.Char(column, row);
          cells += terminal.Bold(column, row) ? U'*' : U' ';
        }
    return cells;
  }

  // Pumps until the program waits for a key with all it wrote on the screen:
  // blocked in poll() with no timeout and nothing left unread, or turning a
  // spinner on an unchanging page for two whole turns, so that a key taken
  // in before would have ended it. A step view that runs is paused.
  std::optional<Rest> WaitForRest() {
    const auto end = PtyTerminal::Clock::now() + RestDeadline;
    std::u32string page;
    int turns = 0;
    char32_t spinner = 0;
    std::string counts;  // the step view's, while it may be running
    while (PtyTerminal::Clock::now() < end && !Ended(Pid())) {
      terminal.Pump(std::chrono::milliseconds(5));
      if (terminal.InputWaiting() > 0) {
        turns = 0;
        continue;
      }
      const auto call = BlockedIn(Pid());
      if (!call || !IsPoll(*call)) continue;
      if (WaitsForever(*call)) {
        terminal.Pump(std::chrono::milliseconds(0));
        const auto still = BlockedIn(Pid());
        if (terminal.InputWaiting() == 0 && still && WaitsForever(*still)) return Rest::Waiting;
        continue;
      }
      if (SpinnerTurning()) {
        const std::u32string now = PageCells();
        if (now != page) {
          page = now;
          turns = 0;
        } else if (terminal.Char(40, 24) != spinner) {
          ++turns;
        }
        spinner = terminal.Char(40, 24);
        if (turns > 8) return Rest::Spinning;
      } else if (terminal.Row(23).find("Enter: futás") == std::string::npos) {
        counts.clear();
      } else if (counts.empty()) {
        counts = terminal.Row(21);
      } else if (counts != terminal.Row(21)) {
        // Steps are being made: the view runs, and a key pauses it.
        SendKeys("x");
        counts.clear();
      }
    }
    return std::nullopt;
  }

  void CheckAtRest() {
    const ProcessUsage before = ReadProcessUsage(Pid());
    const std::optional<Rest> rest = WaitForRest();
    if (!rest && Ended(Pid())) {
      // Chosen "Vége" in the main menu, as random keys do now and then.
      ExpectEndedWell();
      StartProgram();
      return;
    }
    // A program that spins never settles into a wait; what it took says so.
    ASSERT_TRUE(rest.has_value()) << "never at rest, taking " << ReadProcessUsage(Pid()).CpuSeconds - before.CpuSeconds
                                  << " s of CPU meanwhile, after " << Where() << ":\n" << terminal.ScreenDump();
    const std::string broken = BrokenScreenRule(TerminalCells{terminal});
    ASSERT_EQ(broken, "") << "after " << Where() << ":\n" << terminal.ScreenDump();
    for (int row = 1; row <= terminal.Rows(); ++row)
      for (int column = row <= 25 ? 81 : 1; column <= terminal.Columns(); ++column)
        ASSERT_EQ(terminal.Char(column, row), U' ') << "outside the 80x25 at " << column << "," << row << " after "
                                                    << Where() << ":\n" << terminal.ScreenDump();
    // A full repaint, asked for by a SIGWINCH with the size unchanged, must
    // find the screen as it stands: whatever it changes was lost before.
    const std::u32string page = PageCells();
    const std::string shown = terminal.ScreenDump();
    const size_t before_repaint = terminal.ProgramWrites();
    Note("SIGWINCH to repaint");
    terminal.Signal(SIGWINCH);
    ASSERT_TRUE(terminal.WaitUntil([&] { return terminal.ProgramWrites() > before_repaint; }, RestDeadline));
    const std::optional<Rest> repainted = WaitForRest();
    ASSERT_EQ(repainted, rest) << Where() << (Ended(Pid()) ? "; the program ended with status " + std::to_string(ExitStatus()) : "")
                               << ":\n" << terminal.ScreenDump();
    EXPECT_TRUE(PageCells() == page) << "a full repaint changed the screen after " << Where() << "; it was:\n"
                                     << shown << "and is:\n" << terminal.ScreenDump();

    // What the wait costs: nothing when it waits for a key only, a little
    // per step of a spinner.
    if (*rest == Rest::Waiting) {
      const ProcessUsage waiting = ReadProcessUsage(Pid());
      SpendCpu(IdleInterval);
      const ProcessUsage waited = ReadProcessUsage(Pid());
      EXPECT_LE(waited.CpuSeconds - waiting.CpuSeconds, IdleCpuAllowed) << "CPU while waiting for a key after " << Where();
      EXPECT_EQ(waited.Wakeups, waiting.Wakeups) << "woke while waiting for a key after " << Where();
      return;
    }
    // A spinner that costs too much does so at every step. On a loaded
    // virtual machine a step now and then is charged a hundred times its
    // cost (seen: 36 ms for a step of about 0.1 ms, with no page fault),
    // from outside the program's own code. Such a step is rare, so turns
    // over their allowance are timed once more, and count only if they are
    // over again.
    double spent = 0;
    double allowed = 0;
    for (int attempt = 1; attempt <= 2; ++attempt) {
      const double cpu = ReadProcessUsage(Pid()).CpuSeconds;
      const size_t writes = terminal.ProgramWrites();
      ASSERT_EQ(WaitForRest(), Rest::Spinning);
      spent = ReadProcessUsage(Pid()).CpuSeconds - cpu;
      allowed = CpuPerWrite * static_cast<double>(terminal.ProgramWrites() - writes + 1);
      if (spent <= allowed) break;
    }
    EXPECT_LE(spent, allowed) << "CPU while the spinner turns, timed twice, after " << Where();
  }

  // Esc leaves every page and menu, and the size prompt.
  void Leave() {
    log_ = "leaving: ";
    for (int i = 0; i < 40 && !Ended(Pid()); ++i) {
      if (!WaitForRest()) break;
      SendKeys("\x1b");
    }
    ExpectEndedWell();
  }

  void ExpectEndedWell() {
    EXPECT_EQ(ExitStatus(), 0) << Where() << ":\n" << terminal.ScreenDump();
    ExpectTerminalRestored();
  }

  std::mt19937 random_;
  bool non_blocking_ = false;
  int burst_ = 0;
  std::string log_;
};

TEST_P(BackendMonkey, RandomKeysSignalsAndResizesKeepEveryScreenWhole) { Run(); }

INSTANTIATE_TEST_SUITE_P(Seeds, BackendMonkey, ::testing::ValuesIn(TestSeeds({1, 20240611, 3735928559u})),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
