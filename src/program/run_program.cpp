#include "program/run_program.h"

#include "menus/menu_engine.h"
#include "menus/menu_tables.h"
#include "model/shared_state.h"
#include "runtime/random.h"
#include "text_screen/console.h"

void StartRunTime() {
  ResetSharedState();
  RandomState = 0;
}

ProgramStop RunProgram(ConsoleDevice& device, std::optional<uint32_t> fillSeed) {
  try {
    StartRunTime();
    FillSeed = fillSeed;
    StartConsole(device);
    ClearWindow();
    SeedRandom();
    ArraySize = 100;
    RunMenu(MainMenu);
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
