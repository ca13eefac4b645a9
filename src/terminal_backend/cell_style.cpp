/*
 * Maps a PC text attribute byte to a terminal cell style: it reorders the three-bit colours and
 * reads bold from bit 3 and blink from bit 7.
 */
#include "terminal_backend/cell_style.h"

namespace {

// The PC orders its colours blue-green-red, terminals red-green-blue.
constexpr short TerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int PcForeground(uint8_t attribute) { return attribute & 0x07; }
constexpr int PcBackground(uint8_t attribute) { return (attribute >> 4) & 0x07; }

}  // namespace

CellStyle StyleOf(uint8_t attribute) {
  const int foreground = PcForeground(attribute);
  const int background = PcBackground(attribute);
  const bool bold = (attribute & 0x08) != 0;
  const bool blink = (attribute & 0x80) != 0;
  // Black on grey, e.g. 0x70, becomes reverse video in the default colours and still keeps bold
  // and blink.
  if (foreground == 0 && background == 7) return {-1, -1, bold, blink, true};
  return {foreground == 7 ? short(-1) : TerminalColour[foreground],
          background == 0 ? short(-1) : TerminalColour[background], bold, blink};
}
