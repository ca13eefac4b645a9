#include "program/run_program.h"

#include "menus/menu_engine.h"
#include "menus/menu_tables.h"
#include "text_screen/console.h"

ProgramStop RunProgram(Console& console, Workbench& bench) {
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
    // reaches the display before the terminal is given back.
    console.Flush();
    return stop;
  }
}

ProgramStop RunWorkbench(ConsoleDevice& device, Clock& timeOfDay, MonotonicClock& monotonic,
                         std::optional<uint32_t> fillSeed) {
  Console console(device);
  Workbench bench(timeOfDay, monotonic);
  bench.FillSeed = fillSeed;
  return RunProgram(console, bench);
}
