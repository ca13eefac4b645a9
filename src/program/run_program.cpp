#include "program/run_program.h"

#include "menus/menu_engine.h"
#include "menus/menu_tables.h"
#include "text_screen/console.h"

ProgramStop RunProgram(ConsoleDevice& device, Workbench& bench) {
  try {
    StartConsole(device);
    ClearWindow();
    bench.Random.SeedFromClock();
    bench.ArraySize = 100;
    RunMenu(MainMenu, bench);
    // A mended fault: a Ctrl+C during the closing page's pause, which does
    // not check the break mark, was lost, as nothing is read or written after it.
    BreakCheck();
    StopProgram(0);
  } catch (const ProgramStop& stop) {
    // Whatever the stop, the last screen (the break key's "^C" included)
    // reaches the display before the terminal is given back.
    FlushConsole();
    return stop;
  }
}
