#pragma once

#include "text_screen/console.h"

#include "model/workbench.h"

// Asks for the array size until a value in MinArraySize..MaxArraySize is
// typed, saying under the prompt why an answer was turned away; Esc leaves
// the size as it was. Either way it leaves a blank screen.
void EnterArraySize(Console& console, Workbench& bench);
