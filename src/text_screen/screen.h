#pragma once

#include <array>
#include <cstdint>

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// One screen position: a code page 437 byte and a PC text attribute
// (bits 0-2 foreground, bit 3 intensity, bits 4-6 background, bit 7 blink).
struct Cell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Absolute, 1-based screen positions.
struct Window {
  int Left = 1;
  int Top = 1;
  int Right = ScreenColumns;
  int Bottom = ScreenRows;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
  bool operator==(const Window&) const = default;
};

// The whole visible state of the console.
struct Screen {
  std::array<std::array<Cell, ScreenColumns>, ScreenRows> Cells{};
  Window Active;
  int CursorColumn = 1;  // window-relative
  int CursorRow = 1;     // window-relative

  // Absolute 1-based position.
  Cell& At(int column, int row) { return Cells[row - 1][column - 1]; }
  const Cell& At(int column, int row) const { return Cells[row - 1][column - 1]; }
  bool operator==(const Screen&) const = default;
};

// A blank glyph (0, space or 255) on a black background: nothing to see,
// whatever the foreground, intensity and blink bits say.
constexpr bool ShowsNothing(const Cell& cell) {
  return (cell.Char == 0 || cell.Char == ' ' || cell.Char == 255) && (cell.Attr & 0x70) == 0;
}

// Every page is drawn over rows 1..24: a terminal of 24 rows shows the
// whole screen as long as its bottom row shows nothing.
inline bool RowShowsNothing(const Screen& screen, int row) {
  for (const Cell& cell : screen.Cells[row - 1])
    if (!ShowsNothing(cell)) return false;
  return true;
}
