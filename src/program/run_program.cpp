#include "program/run_program.h"

#include "menus/menu_engine.h"
#include "menus/menu_tables.h"
#include "program/lesson_store.h"
#include "text_screen/console.h"

namespace {

// Elements given at the start win over the kept ones: they were asked for
// this time.
void StartLesson(Workbench& bench, LessonStore& lessons) {
  if (bench.LessonFrom != LessonOrigin::None) return;
  const StoredLesson kept = lessons.Load();
  bench.Lesson = kept.Lesson;
  bench.LessonFrom = kept.Origin;
}

// Only elements new to the store are written: what it gave back is there,
// and the step view's own choices were kept as they were made.
void KeepGivenLesson(const Workbench& bench, LessonStore& lessons) {
  if (bench.LessonFrom == LessonOrigin::CommandLine) lessons.Keep(bench.Lesson);
}

}  // namespace

ProgramStop RunProgram(Console& console, Workbench& bench, LessonStore& lessons) {
  StartLesson(bench, lessons);
  bench.KeepChosenLesson = [&lessons](const LessonArray& lesson) { lessons.Keep(lesson); };
  try {
    console.ClearWindow();
    bench.Random.SeedFrom(bench.TimeOfDay->Now());
    bench.ArraySize = 100;
    RunMenu(console, MainMenu, bench);
    // A Ctrl+C during the closing page's pause, which does not check the
    // break mark, must still end the program as the break key does.
    console.BreakCheck();
    StopProgram(0);
  } catch (const ProgramStop& stop) {
    // Whatever the stop, the last screen (the break key's "^C" included)
    // reaches the display before the terminal is given back; the elements
    // typed are kept whichever way the program ends.
    console.Flush();
    KeepGivenLesson(bench, lessons);
    bench.KeepChosenLesson = nullptr;
    return stop;
  }
}

ProgramStop RunWorkbench(ConsoleDevice& device, TimeOfDayClock& timeOfDay, MonotonicClock& monotonic,
                         std::optional<uint32_t> fillSeed, const std::vector<int>& elements, LessonStore& lessons) {
  Console console(device);
  Workbench bench(timeOfDay, monotonic);
  bench.FillSeed = fillSeed;
  if (!elements.empty()) {
    bench.Lesson = LessonOf(elements);
    bench.LessonFrom = LessonOrigin::CommandLine;
  }
  return RunProgram(console, bench, lessons);
}
