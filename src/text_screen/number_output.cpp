/*
 * Writes a value through the console in decimal, right-aligned by leading blanks.
 */
#include "text_screen/number_output.h"

#include <cstdio>
#include <string_view>

#include "text_screen/console.h"

void PutNumber(Console& console, int32_t value, int16_t width) {
  char digits[16];
  // The length counts the minus sign: -42 at width 5 gets two blanks.
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  for (int pad = width - length; pad > 0; --pad) console.PutChar(' ');
  console.PutText(std::string_view(digits, length));
}
