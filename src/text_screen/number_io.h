#pragma once

#include <cstdint>

// Writes the value in decimal, preceded by blanks up to the width.
void PutNumber(int32_t value, int16_t width);
