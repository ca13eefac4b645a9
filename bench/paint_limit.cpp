#include "paint_limit.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include <utility>

#include "runtime/cp437.h"

namespace {

using namespace std::chrono_literals;

constexpr int Columns = 80, Rows = 25;

// The PC attribute of a cell as the emulator shows it: its colours (the
// terminal's default ones are the PC's grey on black), reverse video and
// intensity.
uint8_t PcAttribute(const PtyTerminal& terminal, int column, int row) {
  // Terminals order their colours red-green-blue, the PC blue-green-red;
  // the mapping is its own inverse.
  static constexpr uint8_t PcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const uint64_t style = terminal.Style(column, row);
  const auto colour = [](uint64_t packed, uint8_t byDefault) {
    return (packed & 0x2000000) != 0 ? PcColour[packed & 7] : byDefault;
  };
  uint8_t foreground = colour((style >> 30) & 0x3FFFFFF, 7);
  uint8_t background = colour(style & 0x3FFFFFF, 0);
  if ((style >> 62) & 1) std::swap(foreground, background);
  return static_cast<uint8_t>(foreground | background << 4 | (terminal.Bold(column, row) ? 0x08 : 0));
}

// The screen as the painter reads it: a code page 437 byte and a PC
// attribute for each cell, row by row; the cells not kept blank.
std::string CellsOf(const PtyTerminal& terminal,
                    const std::function<PaintLimits::Keep(int, int)>& keep = nullptr) {
  std::string cells;
  for (int row = 1; row <= Rows; ++row)
    for (int column = 1; column <= Columns; ++column) {
      const PaintLimits::Keep how = keep ? keep(column, row) : PaintLimits::Keep::AsShown;
      if (how == PaintLimits::Keep::No) {
        cells += " \x07";
        continue;
      }
      const uint8_t attribute = PcAttribute(terminal, column, row);
      const char32_t shown = terminal.Char(column, row);
      const bool dot = how == PaintLimits::Keep::Written && shown == U' ';
      cells += dot ? '.' : static_cast<char>(Cp437FromUnicode(shown).value_or('?'));
      cells += static_cast<char>(how == PaintLimits::Keep::Bright ? attribute | 0x08 : attribute);
    }
  return cells;
}

std::string BlankCells() {
  std::string cells;
  for (int i = 0; i < Columns * Rows; ++i) cells += " \x07";
  return cells;
}

}  // namespace

void PaintLimits::Note(const std::string& figure, const PtyTerminal& terminal) {
  screens_[figure] = CellsOf(terminal);
}

void PaintLimits::NoteOnly(const std::string& figure, const PtyTerminal& terminal,
                           const std::function<Keep(int, int)>& keep) {
  screens_[figure] = CellsOf(terminal, keep);
}

double PaintLimits::Limit(const std::string& figure) {
  if (!screens_.count(figure)) return 0;
  if (!limits_.count(figure)) {
    // The painter's own start and end cost the same for every screen.
    const size_t blank = PaintBytes(BlankCells());
    limits_[figure] = static_cast<double>(PaintBytes(screens_[figure])) - static_cast<double>(blank);
  }
  return limits_[figure];
}

size_t PaintLimits::PaintBytes(const std::string& cells) {
  char path[] = "/tmp/sortbench-paint-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || write(fd, cells.data(), cells.size()) != static_cast<ssize_t>(cells.size())) return 0;
  close(fd);
  PtyTerminal terminal;
  terminal.Start({painter_, path});
  // The painter shows the screen once and waits for a key.
  while (terminal.Pump(300ms) > 0) {
  }
  const size_t bytes = terminal.BytesReceived();
  terminal.Send("q");
  terminal.WaitExit(5000ms);
  unlink(path);
  return bytes;
}
