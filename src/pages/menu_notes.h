#pragma once

#include <string>

#include "model/workbench.h"

// The lines under the menus that say what the workbench works on, in code
// page 437, worked out from the shared state as it stands; a line end
// starts a new line.

// "A tömb: 1000 elem, véletlenekkel föltöltve.", and on a line of its own
// where the step view's elements came from once the teacher has some:
// "Lépésenként: a múltkor megadott elemek, 5 3 8 1 9 2."
std::string ArrayNote(const Workbench& bench);

// "Elemek: 5 3 8 1 9 2", the elements the step view starts from (saying
// so when they are the example or the array's), and what "V" and "P" do
// in the view.
std::string LessonNote(const Workbench& bench);
