#pragma once

#include "text_screen/console.h"

#include <optional>
#include <vector>

// Asks for the step view's elements on the rows under the bars: the prompt,
// two rows for what is typed and a row for what is wrong with it. A line
// that is not accepted stays, with its problem under it, for mending;
// Backspace erases a character. The typed values, or nothing after Esc.
std::optional<std::vector<int>> AskForElements(Console& console);
