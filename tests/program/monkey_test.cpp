// The whole program fed a long random stream of keys: it must never stop
// through a run-time error, and every screen it shows keeps its invariants.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/workbench.h"
#include "program/run_program.h"
#include "runtime/cp437.h"
#include "runtime/monotonic_clock.h"
#include "runtime/program_stop.h"
#include "support/fake_device.h"
#include "support/fake_monotonic_clock.h"
#include "support/kept_lessons.h"
#include "support/scenario.h"
#include "support/screen_rules.h"
#include "support/screen_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

// The screen as the rules read it.
struct ShownCells {
  const Screen& Shown;
  char32_t Char(int column, int row) const { return Cp437Glyph(Shown.At(column, row).Char); }
  bool Bright(int column, int row) const { return (Shown.At(column, row).Attr & 0x08) != 0; }
};

// What is wrong with a screen the program shows while it waits, or "".
std::string BrokenInvariant(const Screen& screen, const Workbench& bench) {
  const bool cursor_inside = screen.CursorColumn >= 1 && screen.CursorColumn <= screen.Active.Width() &&
                             screen.CursorRow >= 1 && screen.CursorRow <= screen.Active.Height();
  if (!cursor_inside) return "the cursor outside its window";
  if (Describe(screen) == "menu Főmenü" && (bench.ArraySize < MinArraySize || bench.ArraySize > MaxArraySize))
    return "the size out of its range";
  // No page keeps Working apart from Pattern once it has drawn itself: the
  // sort pages, the comparison and the step view all copy or sort copies.
  if (bench.Working.All() != bench.Pattern.All()) return "Working differs from Pattern";
  return BrokenScreenRule(ShownCells{screen});
}

void PushRandomKey(FakeDevice& device, std::mt19937& random) {
  static const uint8_t scans[] = {ScanCode::Up, ScanCode::Down, ScanCode::Left, ScanCode::Right,  ScanCode::Home,
                                  ScanCode::End, ScanCode::Insert, ScanCode::Delete, ScanCode::F1, 60, 65, 66, 68,
                                  ScanCode::F11, 30, 50};
  static const std::string hot = "PFRVECBJMIiNAlLpfrvecbjmna";
  static const std::string number_chars = "0123456789 +-$abcdefx";
  switch (random() % 11) {
    case 0:
      device.PressExtended(scans[random() % std::size(scans)]);
      break;
    case 1:
      device.Press(KeyCode::Enter);
      break;
    case 2:
      device.Press(random() % 8 == 0 ? KeyCode::Esc : static_cast<uint8_t>(hot[random() % hot.size()]));
      break;
    case 3:
    case 4:
    case 5:
      device.Press(static_cast<uint8_t>(number_chars[random() % number_chars.size()]));
      break;
    case 6:
      for (int n = random() % 200; n > 0; --n) device.Press('9');  // a long line
      break;
    case 7:
      // A whole number line, so that the size prompt is left now and then.
      device.Type(std::to_string(static_cast<int>(random() % 1200) - 50) + "\r");
      break;
    default: {
      // Any character code at all but the break key; 0 is no character.
      uint8_t code;
      do code = static_cast<uint8_t>(random()); while (code == KeyCode::CtrlC || code == 0);
      device.Press(code);
    }
  }
}

// Fixed seeds, so that every run feeds the same keys; SORTBENCH_SEED picks
// another. SORTBENCH_MONKEY_KEYS sets how many keys in all (make fuzz feeds
// a million).
std::vector<uint32_t> Seeds() {
  if (const char* chosen = std::getenv("SORTBENCH_SEED")) return {static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10))};
  return {1, 20240611, 3735928559u};
}

long TotalKeys() {
  const char* setting = std::getenv("SORTBENCH_MONKEY_KEYS");
  return setting ? std::strtol(setting, nullptr, 10) : 30000;
}

// Feeds the program keys in chunks, now and then with a pause in the typing,
// so that it has to wait for the next key with what it wrote on the display.
void RunMonkey(uint32_t seed, long total_keys) {
  std::mt19937 random(seed);
  FakeTimeOfDayClock clock;
  // A millisecond per reading: each timing sample is one sort, not a
  // millisecond's worth of them, so a million keys stay affordable.
  FakeMonotonicClock monotonic(1'000'000);
  constexpr int ChunkKeys = 2000;
  for (long keys_fed = 0; keys_fed < total_keys; keys_fed += ChunkKeys) {
    FakeDevice device(clock);
    for (int i = 0; i < ChunkKeys; ++i) {
      if (random() % 8 == 0) device.PauseTyping();
      PushRandomKey(device, random);
    }
    const size_t chunk_keys = device.KeysLeft();
    Workbench bench(clock, monotonic);  // each run of the program starts a fresh one too
    KeptLessons lessons;                // which the runs of a chunk share, as runs share a file
    int bad_screens = 0;
    device.OnShow = [&](const Screen& screen) {
      const std::string broken = BrokenInvariant(screen, bench);
      // The first one whole; the count tells how common it is.
      if (!broken.empty() && bad_screens++ == 0)
        ADD_FAILURE() << broken << " after " << (chunk_keys - device.KeysLeft()) << " keys of chunk "
                      << keys_fed / ChunkKeys << ":\n"
                      << ScreenText(screen);
    };
    int bottom_rows_shown = 0;
    int blank_waits = 0;
    std::optional<Console> console;  // each run of the program starts a fresh one
    device.OnReadKey = [&] {
      bottom_rows_shown += !BottomRowBlank(console->Shown());
      // Every page and menu that takes a key shows itself first.
      blank_waits += ScreenIsBlank(console->Shown());
    };
    // Whenever the program ends through "Vége", it starts again on the keys left.
    while (device.KeysLeft() > 0) {
      ProgramStop stop{-1, ""};
      try {
        console.emplace(device);
        device.Watch(*console);
        bench = Workbench(clock, monotonic);
        stop = RunProgram(*console, bench, lessons);
      } catch (const ScriptEnded&) {
        break;
      }
      ASSERT_EQ(stop.Status, 0) << stop.Message;
    }
    ASSERT_EQ(bad_screens, 0) << "screens that broke an invariant";
    ASSERT_EQ(bottom_rows_shown, 0) << "screens with something on row 25, which a 24-row terminal cannot show";
    ASSERT_EQ(device.StaleWaits, 0) << "waits with the display behind the screen";
    ASSERT_EQ(blank_waits, 0) << "keys read while the screen was blank";
  }
}

}  // namespace

// One case a seed, so that ctest runs them side by side.
class MonkeyTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MonkeyTest, RandomKeysNeverBreakTheProgram) {
  const uint32_t seed = GetParam();
  // Also on standard error, for a run that dies before it can report.
  std::fprintf(stderr, "monkey seed %u (SORTBENCH_SEED=%u replays it)\n", seed, seed);
  SCOPED_TRACE("monkey seed " + std::to_string(seed) + " (SORTBENCH_SEED=" + std::to_string(seed) + " replays it)");
  RunMonkey(seed, TotalKeys() / static_cast<long>(Seeds().size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
