/*
 * Drives the whole program, or a single page, with scripted keys and checks what ends up on
 * screen. Scenario queues keys on Keys through chainable calls. It builds a fresh Console on
 * Device before each run and catches ScriptEnded and ProgramStop, so a test reads the screen
 * afterwards. ScenarioDevice records each long pause together with the screen at that moment.
 * MatchesFixture compares screen text, and optionally brightness and colour rows, with a fixture
 * file.
 */
#include "support/scenario.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "model/workbench.h"
#include "pages/fill_page.h"
#include "program/run_program.h"
#include "runtime/monotonic_clock.h"
#include "runtime/random.h"
#include "runtime/time_of_day.h"
#include "support/screen_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"
#include "text_screen/line_editor.h"
#include "text_screen/number_output.h"

namespace {

std::string RightTrimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string IntensityRow(const Screen& screen, int row) {
  std::string marks;
  for (int column = 1; column <= ScreenColumns; ++column) marks += IsBright(screen, column, row) ? '#' : ' ';
  return marks;
}

// One letter a cell for its colours, intensity aside: blank for grey on
// black; the colour's capital for a colour on black; the background's small
// letter for black on a colour, "w" for black on grey (reverse video).
std::string ColourRow(const Screen& screen, int row) {
  // Masking with 0x77 drops the intensity and top bits. Index 7 is grey: blank as a foreground,
  // "w" as a background. For example 0x70 gives "w", 0x07 gives a blank, and 0x1F (grey on blue)
  // gives "?".
  static constexpr char Capitals[] = "KBGCRMY ";  // PC order: black, blue, green, cyan, red, magenta, brown
  static constexpr char Smalls[] = "kbgcrmyw";
  std::string marks;
  for (int column = 1; column <= ScreenColumns; ++column) {
    const uint8_t attribute = screen.At(column, row).Attr & 0x77;
    const int foreground = attribute & 0x07, background = attribute >> 4;
    marks += background == 0 ? Capitals[foreground] : foreground == 0 ? Smalls[background] : '?';
  }
  return marks;
}

// The leading bar marks where each row begins, so empty rows still show in a report.
std::string Framed(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += "|" + row + "\n";
  return text;
}

}  // namespace

void ScenarioDevice::Sleep(uint16_t milliseconds) {
  // A sleep of a second or more is kept with the screen shown at that moment. A shorter sleep adds
  // the character at column 40, row 24 to a trail, one per sleep. Either way the sleep is then
  // passed to keys_, so its clock and idle limit still apply.
  if (milliseconds >= 1000) {
    LongPauses.push_back({milliseconds, keys_.Shown()});
    if (DuringLongPause) DuringLongPause();
  } else {
    SpinnerTrail += static_cast<char>(keys_.Shown().At(40, 24).Char);
  }
  keys_.Sleep(milliseconds);
}

Scenario::Scenario() {
  FreshConsole();
  Clock.Set(12, 0, 0, 0);
}

Scenario::~Scenario() = default;

Scenario& Scenario::Type(std::string_view bytes) {
  Keys.Type(bytes);
  return *this;
}

Scenario& Scenario::Press(uint8_t code) {
  Keys.Press(code);
  return *this;
}

Scenario& Scenario::Press(Key key) {
  Keys.Press(key);
  return *this;
}

Scenario& Scenario::PressExtended(uint8_t scan) {
  Keys.PressExtended(scan);
  return *this;
}

Scenario& Scenario::Enter() { return Press(KeyCode::Enter); }
Scenario& Scenario::Esc() { return Press(KeyCode::Esc); }
Scenario& Scenario::F1() { return PressExtended(ScanCode::F1); }

Scenario& Scenario::Down(int times) {
  while (times-- > 0) PressExtended(ScanCode::Down);
  return *this;
}

Scenario& Scenario::Up(int times) {
  while (times-- > 0) PressExtended(ScanCode::Up);
  return *this;
}

// Each run gets a new console. FillSeed is set before the program starts, and its stop is kept in
// Stop.
void Scenario::Run(std::optional<uint32_t> fillSeed) {
  FreshConsole();
  Bench.FillSeed = fillSeed;
  Call([this] { Stop = RunProgram(console(), Bench, Lessons); });
}

void Scenario::FreshConsole() {
  console_.emplace(Device);
  Keys.Watch(*console_);
}

void Scenario::StartConsoleOnly() {
  // Replaces the whole workbench, built on the same clocks, then sets ArraySize, which the new one
  // would not otherwise have.
  Bench = Workbench{Clock, Monotonic};
  FreshConsole();
  Bench.ArraySize = 100;
}

// Only the end of the script and a program stop are caught; any other exception reaches the test.
void Scenario::Call(const std::function<void()>& action) {
  try {
    action();
  } catch (const ScriptEnded&) {
    ScriptRanOut = true;
  } catch (const ProgramStop& stop) {
    Stop = stop;
  }
}

// Setting the random state and size first makes the fill repeatable. The Enter is queued before
// the page starts, so the page's first key read finds it.
void Scenario::CallFillPage(int fill, uint32_t state, int16_t size) {
  FreshConsole();
  Bench.Random.State = state;
  Bench.ArraySize = size;
  Enter();
  Call([this, fill] { ShowFillPage(console(), Bench, fill); });
}

const Screen& Scenario::Shown() const { return console_->Shown(); }

// Bit 0x08 of the attribute is intensity.
bool IsBright(const Screen& screen, int column, int row) { return (screen.At(column, row).Attr & 0x08) != 0; }

// Reverse video is black on grey, whatever the intensity and top bits say.
bool IsReversed(const Screen& screen, int column, int row) { return (screen.At(column, row).Attr & 0x77) == 0x70; }

bool IsHighlighted(const Screen& screen, int column, int row) {
  return IsBright(screen, column, row) && IsReversed(screen, column, row);
}

std::string FixtureBytes(const std::string& file) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(std::string(FIXTURE_DIR) + "/" + file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

::testing::AssertionResult MatchesFixture(const Screen& screen, const std::string& name) {
  const std::string path = std::string(FIXTURE_DIR) + "/" + name + ".txt";
  std::ifstream file(path);
  if (!file) return ::testing::AssertionFailure() << "cannot read " << path;

  // Lines before the first marker are text. The bright and colours sections are compared only when
  // their marker is in the file.
  std::vector<std::string> expected_text, expected_bright, expected_colours;
  bool in_intensity = false, in_colours = false;
  std::vector<std::string>* section = &expected_text;
  for (std::string line; std::getline(file, line);) {
    if (line == "~~~ bright ~~~") {
      in_intensity = true;
      section = &expected_bright;
    } else if (line == "~~~ colours ~~~") {
      in_colours = true;
      section = &expected_colours;
    } else {
      section->push_back(RightTrimmed(line));
    }
  }
  // Padding to 25 rows with empty strings lets a fixture leave out trailing blank rows, which
  // match rows that are blank once trimmed; lines beyond 25 are dropped.
  expected_text.resize(ScreenRows);
  if (in_intensity) expected_bright.resize(ScreenRows);
  if (in_colours) expected_colours.resize(ScreenRows);

  std::vector<std::string> actual_text, actual_bright, actual_colours;
  for (int row = 1; row <= ScreenRows; ++row) {
    actual_text.push_back(RightTrimmed(RowText(screen, row)));
    // Brightness and colours are always worked out but compared only for sections the fixture has.
    actual_bright.push_back(RightTrimmed(IntensityRow(screen, row)));
    actual_colours.push_back(RightTrimmed(ColourRow(screen, row)));
  }

  std::ostringstream report;
  if (actual_text != expected_text)
    report << "text differs from " << path << "\nexpected:\n"
           << Framed(expected_text) << "actual:\n"
           << Framed(actual_text);
  if (in_intensity && actual_bright != expected_bright)
    report << "intensity differs from " << path << "\nexpected:\n"
           << Framed(expected_bright) << "actual:\n"
           << Framed(actual_bright) << "on the screen:\n"
           << Framed(actual_text);
  if (in_colours && actual_colours != expected_colours)
    report << "colours differ from " << path << "\nexpected:\n"
           << Framed(expected_colours) << "actual:\n"
           << Framed(actual_colours) << "on the screen:\n"
           << Framed(actual_text);
  if (report.str().empty()) return ::testing::AssertionSuccess();
  // A change meant to alter a screen rewrites its fixture, with the same
  // sections, for the change's author to read in the diff.
  if (const char* update = std::getenv("SORTBENCH_UPDATE_FIXTURES"); update != nullptr && std::string(update) == "1") {
    std::ofstream rewritten(path);
    for (const std::string& row : actual_text) rewritten << row << '\n';
    if (in_intensity) {
      rewritten << "~~~ bright ~~~\n";
      for (const std::string& row : actual_bright) rewritten << row << '\n';
    }
    if (in_colours) {
      rewritten << "~~~ colours ~~~\n";
      for (const std::string& row : actual_colours) rewritten << row << '\n';
    }
    std::cerr << "rewrote " << path << '\n';
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << report.str();
}

::testing::AssertionResult BottomRowBlank(const Screen& screen) {
  // On failure the whole screen is printed, not just row 25.
  if (RowShowsNothing(screen, ScreenRows)) return ::testing::AssertionSuccess();
  std::vector<std::string> rows;
  for (int row = 1; row <= ScreenRows; ++row) rows.push_back(RowText(screen, row));
  return ::testing::AssertionFailure() << "row 25 shows something on " << Describe(screen) << ":\n" << Framed(rows);
}
