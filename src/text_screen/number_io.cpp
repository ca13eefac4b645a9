/*
 * Writes a value in decimal, right-aligned by leading blanks; a width at or below its length adds
 * none.
 */
#include "text_screen/number_io.h"

#include <cstdio>
#include <string_view>

#include "text_screen/console.h"

void PutNumber(int32_t value, int16_t width) {
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  for (int pad = width - length; pad > 0; --pad) PutChar(' ');
  PutText(std::string_view(digits, length));
}
