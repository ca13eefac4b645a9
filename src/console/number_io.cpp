/*
 * Reads integers word by word from the StandardInput buffer, reading a new line when it is used
 * up, and writes numbers right-aligned. A bad word gives 0 and sets PendingIoError.
 */
#include "console/number_io.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/number_reader.h"

uint16_t PendingIoError = 0;

namespace {

// The next byte of standard input; a used-up line is replaced by a new one.
uint8_t PeekInput() {
  if (StandardInput.Position >= StandardInput.Length) ReadLine();
  return StandardInput.Bytes[StandardInput.Position];
}

void SkipRestOfLine() {
  InputLine& in = StandardInput;
  while (in.Position < in.Length && in.Bytes[in.Position] != 13) ++in.Position;
  if (in.Position < in.Length) ++in.Position;
  if (in.Position < in.Length && in.Bytes[in.Position] == 10) ++in.Position;
}

}  // namespace

// Leading blanks and control bytes are skipped, including the 13, 10 of empty lines, so empty
// lines make it read the next line.
int32_t ReadNumberLine() {
  while (PeekInput() <= 32) ++StandardInput.Position;

  std::string word;
  InputLine& in = StandardInput;
  while (in.Position < in.Length && in.Bytes[in.Position] > 32)
    word.push_back(static_cast<char>(in.Bytes[in.Position++]));
  SkipRestOfLine();

  if (auto value = ReadInteger(word)) return *value;
  PendingIoError = InvalidNumericFormat;
  return 0;
}

void PutNumber(int32_t value, int16_t width) {
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  // Example: value -42 at width 5 has 3 characters, so two blanks come first; a width not above
  // the length adds none.
  for (int pad = width - length; pad > 0; --pad) PutChar(' ');
  PutText(std::string_view(digits, length));
}
