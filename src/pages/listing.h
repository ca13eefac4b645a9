#pragma once

#include "text_screen/console.h"

#include <string>
#include <string_view>

#include "model/workbench.h"

// Writes the heading over the top edge of the full-screen frame and the
// working array, positions 1..ArraySize, seven entries to a row, in the
// frame's interior, which it leaves as the active window.
void ListArray(Console& console, const Workbench& bench, std::string_view heading);

// The heading of a page that sorts the array, saying so when no fill has
// written it: a class that sees zeros sorted should know why.
std::string SortingHeading(std::string_view heading, const Workbench& bench);
