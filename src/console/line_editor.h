#pragma once

#include <array>
#include <cstdint>

constexpr int LineBufferSize = 128;
constexpr int MaxLineChars = 126;  // leaves room for the closing 13, 10

// The line buffer of standard input. It keeps the previous line after
// it has been read, which is what the recall keys bring back.
struct InputLine {
  std::array<uint8_t, LineBufferSize> Bytes{};
  int Length = 0;    // bytes of the last line, its 13, 10 included
  int Position = 0;  // next byte to be read from it
};

extern InputLine StandardInput;

// Reads one edited line from the keyboard into StandardInput, echoing it.
void ReadLine();
