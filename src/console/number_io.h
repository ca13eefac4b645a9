#pragma once

#include <cstdint>

// Code of the last failed text operation, 0 when none. Only ReadNumberLine
// sets it; whoever reads a number decides when to clear it.
extern uint16_t PendingIoError;
constexpr uint16_t InvalidNumericFormat = 106;

// Reads one 32-bit integer from standard input (decimal with an optional
// sign, or $ and hexadecimal) and discards the rest of its line. Anything
// else gives 0 and sets PendingIoError.
int32_t ReadNumberLine();

// Writes the value in decimal, preceded by blanks up to the width.
void PutNumber(int32_t value, int16_t width);
