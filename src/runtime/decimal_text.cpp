/*
 * Scales the value by ten to the power of decimals, rounds it to whole units, and prints the whole
 * part and the zero-padded remainder around the mark.
 */
#include "runtime/decimal_text.h"

#include <algorithm>
#include <cmath>

std::string DecimalText(double value, int decimals, char mark) {
  long long scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  const long long units = std::llround(std::max(0.0, value) * static_cast<double>(scale));
  std::string text = std::to_string(units / scale);
  if (decimals == 0) return text;
  const std::string fraction = std::to_string(units % scale);
  // The remainder is padded to the full width: 1.07 with 2 decimals gives units 107 and remainder
  // 7, written "07", so the text is "1,07".
  return text + mark + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
}
