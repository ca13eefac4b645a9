#pragma once

#include <cstdint>

constexpr uint8_t FrameChar = 177;  // the medium shade of code page 437

// Makes the rectangle from screen column x, row y the active window, one
// column wider and one row taller than the frame, blanks it and draws a
// shaded frame of h rows by w columns in it.
void DrawFrame(uint8_t x, uint8_t y, uint8_t h, uint8_t w);

// Turns a small indicator near the bottom of the screen until a key is
// pressed, reads the key and blanks the whole screen.
void WaitWithSpinner();
