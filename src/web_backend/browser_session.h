#pragma once

#include <functional>

#include "runtime/program_stop.h"
#include "text_screen/console_device.h"

// Runs the program in the web page it was loaded into and gives its exit
// status. However the program ends, the page is told the status and the
// stop's message, shows them and offers to start the program again.
int RunInBrowser(const std::function<ProgramStop(ConsoleDevice& device)>& program);
