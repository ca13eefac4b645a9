#pragma once

#include <string>

// A value of at least zero rounded to the given number of decimals, with a
// decimal comma as Hungarian writes it, or the mark given ('.' for other
// programs): DecimalText(4.25, 1) is "4,3", DecimalText(3.984, 2) "3,98".
// Below zero reads as zero: no figure the program shows can be negative.
std::string DecimalText(double value, int decimals, char mark = ',');
