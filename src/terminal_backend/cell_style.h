#pragma once

#include <cstdint>

// How a PC text attribute looks on a terminal. Colours are numbered as
// terminals number them (setaf): 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white; -1 is the terminal's own default.
struct CellStyle {
  short Foreground = -1;
  short Background = -1;
  bool Bold = false;
  bool Blink = false;
  bool Reverse = false;  // the terminal's reverse video, of its own colours
  bool operator==(const CellStyle&) const = default;
};

// Grey text and a black background are the PC's normal colours, so each
// becomes the terminal's default: attribute 0x07 looks like any other
// program's text, on dark and light terminals alike. Black on grey, the
// PC's reverse video, becomes the terminal's own reverse video for the same
// reason: on a light terminal grey behind black is barely a shade off white.
CellStyle StyleOf(uint8_t attribute);
