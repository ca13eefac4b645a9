#include <cstdint>
#include <optional>

#include "program/lesson_store.h"
#include "program/run_program.h"
#include "runtime/clock.h"
#include "runtime/monotonic_clock.h"
#include "runtime/number_reader.h"
#include "web_backend/browser_session.h"

namespace {

// The page keeps no lesson from one visit to the next yet: the step view
// starts as on a terminal without a state directory.
class NothingKept final : public LessonStore {
 public:
  StoredLesson Load() override { return {}; }
  void Keep(const LessonArray&) override {}
};

}  // namespace

// The web edition's entry point: the workbench in the page. The page hands
// on the seed its address names (index.html?seed=7), which starts every
// fill from it as --seed does; anything but a number from 0 to 4294967295
// is no seed.
int main(int argc, char* argv[]) {
  std::optional<uint32_t> seed;
  if (argc > 1) {
    const WordNumber given = ReadWholeNumber(argv[1], 0, UINT32_MAX);
    if (given.Fit == NumberFit::Inside) seed = static_cast<uint32_t>(given.Value);
  }
  SystemClock timeOfDay;
  SteadyClock monotonic;
  NothingKept lessons;
  return RunInBrowser(
      [&](ConsoleDevice& device) { return RunWorkbench(device, timeOfDay, monotonic, seed, {}, lessons); });
}
