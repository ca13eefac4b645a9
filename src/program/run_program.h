#pragma once

#include <cstdint>
#include <optional>

#include "runtime/program_stop.h"
#include "text_screen/console_device.h"

// Runs the program on the device from start-up to its stop, and returns
// how it stopped: status 0 after the main menu's "Vége", 255 after the
// break key, 201 after a failed range check. With a fill seed, every fill
// starts the random numbers from it, as the command-line table does.
ProgramStop RunProgram(ConsoleDevice& device, std::optional<uint32_t> fillSeed = std::nullopt);

// Every module-level value back to zero, as at program start, also when a
// process runs the program more than once, as the tests do.
void StartRunTime();
