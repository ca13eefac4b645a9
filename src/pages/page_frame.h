#pragma once

#include "text_screen/console.h"

#include <cstdint>
#include <string_view>

#include "pages/screen_area.h"
#include "runtime/short_text.h"

constexpr uint8_t FrameChar = 177;  // the medium shade of code page 437
constexpr uint8_t FullBlock = 219;  // the bars' block of code page 437

// Between the last two names of a list: "Buborék és Beillesztéses".
constexpr ShortText AndBetweenNames = Cp437Text(" és ");

// Makes the rectangle from screen column x, row y the active window, one
// column wider and one row taller than the frame, blanks it and draws a
// shaded frame of h rows by w columns in it.
void DrawFrame(Console& console, uint8_t x, uint8_t y, uint8_t h, uint8_t w);

// Inside the full-screen frame, DrawFrame(console, 1, 1, 24, 79), in
// screen coordinates.
constexpr Area FullFrameInside{2, 2, 78, 23};

// Makes the whole screen the window and writes the heading, bright and
// centred, over the top edge of the full-screen frame.
void WriteHeading(Console& console, std::string_view heading);

// Turns a small indicator near the bottom of the screen until a key is
// pressed, reads the key and blanks the whole screen.
void WaitWithSpinner(Console& console);
