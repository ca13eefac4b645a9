#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/lesson_array.h"
#include "pages/typed_elements.h"
#include "program/lesson_store.h"
#include "program/run_program.h"
#include "runtime/monotonic_clock.h"
#include "runtime/number_reader.h"
#include "runtime/time_of_day.h"
#include "web_backend/browser_session.h"
#include "web_backend/page_calls.h"

namespace {

// The lesson's elements kept by the page from one visit to the next, as
// the terminal program keeps them in a file: one line of them, as the
// step view's prompt takes them.
class PageLessons final : public LessonStore {
 public:
  StoredLesson Load() override {
    const std::string kept = PageKept(Name);
    if (kept.empty()) return {};
    const TypedElements typed = ReadTypedElements(kept);
    if (!typed.Problem.empty()) return {{}, LessonOrigin::KeptUnreadable};
    return {LessonOf(typed.Values), LessonOrigin::Kept};
  }
  void Keep(const LessonArray& lesson) override { PageKeep(Name, LessonText(lesson)); }

 private:
  static constexpr std::string_view Name = "sortbench.lesson";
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
  PageLessons lessons;
  return RunInBrowser(
      [&](ConsoleDevice& device) { return RunWorkbench(device, timeOfDay, monotonic, seed, {}, lessons); });
}
