#pragma once

#include <string>

#include "model/workbench.h"

// The lines under the menus that say what the workbench works on, in code
// page 437, worked out from the shared state as it stands.

// "A tömb: 1000 elem, véletlenekkel föltöltve."
std::string ArrayNote(const Workbench& bench);

// "Elemek: 5 3 8 1 9 2", the elements the step view starts from, and what
// "V" and "P" do in the view.
std::string LessonNote(const Workbench& bench);
