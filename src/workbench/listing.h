#pragma once

#include <string_view>

// Makes the whole screen the window and writes the heading, bright and
// centred, over the top edge of the full-screen frame.
void WriteHeading(std::string_view heading);

// Writes the heading over the top edge of the full-screen frame and the
// working array, positions 1..ArraySize, seven entries to a row, in the
// frame's interior, which it leaves as the active window.
void ListArray(std::string_view heading);
