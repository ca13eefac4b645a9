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
