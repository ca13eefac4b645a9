#pragma once

#include "text_screen/console.h"

#include <span>

#include "model/method_table.h"
#include "model/workbench.h"

// "V" in the step view: the methods race on the lesson's elements,
// under "Verseny", by the step view's keys, from its delay; Esc goes back.
void ShowRace(Console& console, const LessonArray& lesson, std::span<const MethodId> methods, int delay);

// "P" and another method's letter in the step view: the two methods step
// together on the lesson's elements by the race's clock; Esc goes back.
void ShowPair(Console& console, const LessonArray& lesson, MethodId first, MethodId second, int delay);
