#pragma once

#include "text_screen/console.h"

#include <cstdint>

// Writes the value in decimal, preceded by blanks up to the width.
void PutNumber(Console& console, int32_t value, int16_t width);
