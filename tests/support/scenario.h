#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/workbench.h"
#include "runtime/program_stop.h"
#include "support/fake_device.h"
#include "support/kept_lessons.h"
#include "support/fake_monotonic_clock.h"
#include "text_screen/console_device.h"
#include "text_screen/screen.h"

// What the screen showed during a pause of a second or more; only the
// closing page pauses that long.
struct LongPause {
  uint16_t Milliseconds;
  Screen Shown;
};

// A FakeDevice that also notes what the display shows at each pause, since
// a page that is gone when the scenario ends can only be seen while the
// program waits.
class ScenarioDevice final : public ConsoleDevice {
 public:
  explicit ScenarioDevice(FakeDevice& keys) : keys_(keys) {}

  void Show(const Screen& screen, uint32_t rowsWritten) override { keys_.Show(screen, rowsWritten); }
  void Bell() override { keys_.Bell(); }
  bool KeyReady() override { return keys_.KeyReady(); }
  std::optional<Key> ReadKey() override { return keys_.ReadKey(); }
  void Sleep(uint16_t milliseconds) override;
  bool WaitKey(uint16_t milliseconds) override { return keys_.WaitKey(milliseconds); }

  std::string SpinnerTrail;  // the byte shown at column 40, row 24 at each shorter pause
  std::vector<LongPause> LongPauses;
  // Called in each long pause, for what may happen while the program waits.
  std::function<void()> DuringLongPause;

 private:
  FakeDevice& keys_;
};

// The real program, or one of its actions, on a scripted keyboard, a fake
// clock that starts at noon and a fake monotonic clock that moves 1 ms at
// every reading, so every precise time reads 0,0 and costs no waiting.
class Scenario {
 public:
  Scenario();
  ~Scenario();

  // The script. Text is typed byte by byte, so it must be code page 437.
  Scenario& Type(std::string_view bytes);
  Scenario& Press(uint8_t code);
  Scenario& Press(Key key);
  Scenario& PressExtended(uint8_t scan);
  Scenario& Enter();
  Scenario& Esc();
  Scenario& Down(int times = 1);
  Scenario& Up(int times = 1);
  Scenario& F1();

  // RunProgram from start-up until it stops or the script runs out, with
  // the fill seed the command line's --seed would give it.
  void Run(std::optional<uint32_t> fillSeed = std::nullopt);

  // For calling one action on its own: a fresh console and the clock as
  // start-up leaves them, and a fresh workbench of 100 elements whose
  // generator is unseeded.
  void StartConsoleOnly();
  // The console the program or the page writes on: a fresh one for each
  // run of the program and each StartConsoleOnly.
  Console& console() { return *console_; }
  // Calls the action; its stop, if it makes one, lands in Stop.
  void Call(const std::function<void()>& action);
  // A fill page on its own, as the filling menu calls it, on the workbench
  // as it stands but for a known generator state and size, with a key
  // waiting to end the page.
  void CallFillPage(int fill, uint32_t state, int16_t size);

  const Screen& Shown() const;
  bool ScriptRanOut = false;
  std::optional<ProgramStop> Stop;

  FakeTimeOfDayClock Clock;
  FakeMonotonicClock Monotonic{1'000'000};

  // What the program or the page works on, on the scenario's clocks; the
  // tests read it afterwards.
  Workbench Bench{Clock, Monotonic};
  // Where the program finds and keeps the lesson's elements: nothing kept
  // unless a test puts it there.
  KeptLessons Lessons;

  FakeDevice Keys{Clock};
  ScenarioDevice Device{Keys};

 private:
  void FreshConsole();
  std::optional<Console> console_;
};

// Compares the screen with tests/fixtures/<name>.txt: 25 rows of text as
// the screen shows it (trailing blanks may be left off), optionally
// followed by a line "~~~ bright ~~~" and 25 rows with '#' for every cell
// whose intensity bit is set, and by a line "~~~ colours ~~~" and 25 rows
// of a letter a cell for its colours: blank for grey on black, a capital
// for a colour on black (B blue, G green, C cyan, R red, M magenta, Y
// brown or yellow, K black), a small letter for black on that colour ("w"
// on grey: reverse video). A mismatch prints both screens whole.
::testing::AssertionResult MatchesFixture(const Screen& screen, const std::string& name);

// The bytes of a file in tests/fixtures, such as a whole printed trace.
std::string FixtureBytes(const std::string& file);

// Row 25 shows nothing, so a terminal of 24 rows shows the screen whole;
// a failure shows the screen.
::testing::AssertionResult BottomRowBlank(const Screen& screen);

// The cell's intensity bit.
bool IsBright(const Screen& screen, int column, int row);

// The cell in reverse video, black (or dark grey) on grey.
bool IsReversed(const Screen& screen, int column, int row);

// A menu item's highlight: bright and in reverse video.
bool IsHighlighted(const Screen& screen, int column, int row);
