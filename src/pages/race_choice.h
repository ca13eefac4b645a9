#pragma once

#include "text_screen/console.h"

#include <optional>
#include <vector>

#include "model/method_table.h"

// "V" in the step view asks first which methods race, in a box listing
// every method with its mark, those marked the last time marked again:
// Up and Down move the bar, Space or a method's hot letter marks or
// unmarks, Enter starts the race of those marked, Esc goes back. A race
// takes two methods at least and as many as have a lane on the screen at
// most; the box says so where a key asks for less or more.
std::optional<std::vector<MethodId>> ChooseRacers(Console& console, const std::vector<MethodId>& marked);
