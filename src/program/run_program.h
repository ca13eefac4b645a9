#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/workbench.h"
#include "program/lesson_store.h"
#include "runtime/monotonic_clock.h"
#include "runtime/program_stop.h"
#include "runtime/time_of_day.h"
#include "text_screen/console.h"
#include "text_screen/console_device.h"

// Runs the program from start-up to its stop on a fresh console and a
// fresh workbench (its FillSeed set, if any, for every fill to start from
// it, as the command-line table does), and returns how it stopped: status
// 0 after the main menu's "Vége", 255 after the break key, 201 after a
// failed range check. The lesson's elements start as the store kept them,
// unless the workbench already has some, and the store keeps them again
// at every stop when they changed.
ProgramStop RunProgram(Console& console, Workbench& bench, LessonStore& lessons);

// The workbench as the terminal and the web page start it: RunProgram on a
// console made on the device and a workbench on the clocks given, on the
// lesson's elements given at the start (none: as the store kept them).
ProgramStop RunWorkbench(ConsoleDevice& device, TimeOfDayClock& timeOfDay, MonotonicClock& monotonic,
                         std::optional<uint32_t> fillSeed, const std::vector<int>& elements, LessonStore& lessons);
