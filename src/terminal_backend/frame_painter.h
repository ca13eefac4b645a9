#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "terminal_backend/cell_style.h"
#include "terminal_backend/terminal_controls.h"
#include "text_screen/screen.h"

// One cell as the terminal is to show it: a glyph of one column and the PC
// attribute whose look it takes.
struct TerminalCell {
  char32_t Glyph = U' ';
  uint32_t Attribute = 0x07;
  bool operator==(const TerminalCell&) const = default;
};

// What the terminal is to show at its top left, at most 80x25, and where
// its cursor is to rest (0-based).
struct Frame {
  int Rows = ScreenRows;
  int Columns = ScreenColumns;
  std::array<std::array<TerminalCell, ScreenColumns>, ScreenRows> Cells{};
  int CursorRow = 0;
  int CursorColumn = 0;
  // Bit n for each row n composed anew since the last paint: only those
  // can differ from what the terminal shows.
  uint32_t Composed = ~0u;
};

// Keeps what the terminal shows and writes, in the terminal's own control
// strings, what turns that into a new frame: only the cells that differ,
// the cursor moved and the look changed the cheapest way the terminal
// offers. The strings with parameters are expanded once for each value.
class FramePainter {
 public:
  explicit FramePainter(TerminalControls controls);

  // The terminal's whole size, which decides where writing a cell wraps.
  void Resize(int rows, int columns);

  // Appends the bytes that bring the terminal from what it shows to the
  // frame; with full, or when the terminal's picture is unknown, from a
  // cleared screen.
  void Paint(const Frame& frame, bool full, std::string& out);

  // The terminal went its own way for a while (another program had it, a
  // frame did not arrive whole): nothing it shows can be trusted.
  void Forget();

  // Appends what moves the cursor to the start of the terminal's bottom
  // row with no attributes, where a shell goes on.
  void ToBottom(std::string& out);

 private:
  struct Look {
    short Foreground = -1;
    short Background = -1;
    bool Bold = false;
    bool Blink = false;
    bool Reverse = false;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(uint8_t attribute) const;

  void ClearScreen(std::string& out);
  void PaintRow(const Frame& frame, int row, std::string& out);
  bool Erased(const TerminalCell& cell) const { return erased_ == cell; }
  void Put(int row, int column, const TerminalCell& cell, std::string& out);
  void MoveTo(int row, int column, std::string& out);
  void Horizontal(int row, int from, int to, std::string& out);
  void TakeLook(uint32_t attribute, std::string& out);

  const std::string& CursorTo(int row, int column);
  const std::string& Cached(std::vector<std::string>& cache, const char* capability, int value);

  TerminalControls controls_;
  bool default_colours_;
  std::array<Look, 256> looks_;
  // What a cleared cell is; an attribute no cell has where the cleared
  // look is none of the PC's (colours without the terminal's defaults).
  TerminalCell erased_;

  int rows_ = ScreenRows;
  int columns_ = ScreenColumns;
  bool known_ = false;  // shown_, the cursor and the look are the terminal's
  std::array<std::array<TerminalCell, ScreenColumns>, ScreenRows> shown_{};
  int cursor_row_ = -1;  // -1: unknown
  int cursor_column_ = -1;
  bool look_known_ = false;
  Look look_;

  std::vector<std::string> cursor_to_, to_column_, to_row_, right_by_, erase_by_, foreground_, background_;
  std::string candidate_, best_;
};
