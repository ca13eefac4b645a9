// Paints one screen, read from a file of 80x25 (byte, attribute) pairs,
// through the terminal backend, then waits for a key: the benchmark's
// measure of what a single paint from blank costs.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/program_stop.h"
#include "terminal_backend/terminal_session.h"

namespace {

Screen Painted;

ProgramStop PaintOnce(ConsoleDevice& device) {
  device.Show(Painted, EveryRowWritten);
  device.ReadKey();
  return {0, ""};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: paint_screen CELLS-FILE\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string cells{std::istreambuf_iterator<char>(file), {}};
  if (cells.size() != 2u * ScreenColumns * ScreenRows) {
    std::fprintf(stderr, "paint_screen: %s does not hold 80x25 cells\n", argv[1]);
    return 2;
  }
  for (int i = 0; i < ScreenColumns * ScreenRows; ++i)
    Painted.At(i % ScreenColumns + 1, i / ScreenColumns + 1) = {static_cast<uint8_t>(cells[2 * i]),
                                                                static_cast<uint8_t>(cells[2 * i + 1])};
  // The cursor rests where the program's pages leave it, out of the way.
  Painted.CursorColumn = 1;
  Painted.CursorRow = 1;
  return RunInTerminal(PaintOnce);
}
