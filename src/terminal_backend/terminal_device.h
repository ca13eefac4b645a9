#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal_backend/direct_cell.h"
#include "terminal_backend/frame_output.h"
#include "terminal_backend/key_decoder.h"
#include "text_screen/console_device.h"
#include "text_screen/screen.h"

struct screen;  // curses' SCREEN

// The console shown on a real terminal through curses. Output goes through
// curses, which knows the terminal's control strings; input is read as raw
// bytes from the terminal and decoded here, so that waiting can sleep in
// poll() on the terminal and on the signal pipe together.
class TerminalDevice final : public ConsoleDevice {
 public:
  // Starts curses on standard input and output. Gives nothing, and a line
  // saying why, when the terminal type is unknown or cannot do the job.
  static std::unique_ptr<TerminalDevice> Open(std::string& error);
  // Leaves curses mode: the terminal's own modes, screen and cursor return.
  ~TerminalDevice() override;

  // What this terminal needs to hear to leave curses mode (keypad, attributes,
  // cursor, alternate screen or else a clear), for a last-ditch restore where
  // curses cannot run.
  std::string LeaveSequence() const;
  // What the terminal is sent after leaving curses mode: a clear where it
  // has no alternate screen to give the earlier one back.
  std::string ClearAtTheEnd() const;
  // Whether the terminal's reader stopped taking output before the end:
  // then nothing more may wait for it.
  bool OutputStalled() const;

  void Show(const Screen& screen) override;
  void Bell() override { bell_ = true; }
  bool KeyReady() override;
  std::optional<DeviceKey> ReadKey() override;
  void Sleep(uint16_t milliseconds) override;
  bool WaitKey(uint16_t milliseconds) override;

 private:
  using SteadyClock = std::chrono::steady_clock;

  TerminalDevice(std::unique_ptr<FrameOutput> output, struct screen* terminal, std::vector<KeySequence> keyStrings);

  // One paint: follow the terminal's size, draw the notice or the cells that
  // changed, send the frame (with the bell), remember what was sent. Gives
  // whether the frame reached the terminal.
  bool Paint(const Screen& screen);
  // A change of one cell and nothing else (a spinner step) goes out
  // directly; nothing where the change is not of that kind. Curses hears
  // of it only before its next update: touching its tables and the C
  // library's character tables on every step cost more than the step.
  std::optional<bool> PaintOneCell(const Screen& screen);
  void TellCursesOfDirectCells();
  bool FollowTerminal();  // gives whether every cell must be drawn
  bool TerminalTooSmall(const Screen& screen) const;
  void DrawSizeNotice(int rowsNeeded);
  void DrawChanges(const Screen& screen, bool full);
  bool SendFrame();
  void Remember(const Screen& screen, bool reached);
  // One glyph per cell of a code page 437 text, as this terminal shows it.
  std::u32string Glyphs(std::string_view cp437) const;
  struct CursesLook {
    unsigned Attributes;
    short Pair;
  };
  CursesLook LookOf(uint8_t attribute) const;
  void PutCell(int column, int row, uint8_t attribute, char32_t glyph);
  static void PutGlyph(struct _win_st* window, int row, int column, const CursesLook& look, char32_t glyph);
  void FollowTerminalSize();

  // Acts on Ctrl+Z, job control and resizes; repaints what is shown if needed.
  void HandleEvents();
  void TakeSignals();
  void Suspend();

  // Sleeps until input, a signal or the timeout (-1: none); reads the input.
  // Gives whether the whole timeout went by with nothing to wake it.
  bool WaitInput(int timeoutMilliseconds);
  void ReadInput();
  void CollectKeys();

  std::unique_ptr<FrameOutput> output_;
  DirectCell direct_cell_;
  struct screen* terminal_;
  KeyDecoder decoder_;
  std::deque<DeviceKey> keys_;
  int escape_delay_;  // milliseconds
  SteadyClock::time_point escape_deadline_{};
  bool utf8_;
  bool colours_ = false;

  Screen shown_;
  std::vector<std::pair<int, int>> drawn_directly_;  // column, row: cells curses has not heard of yet
  bool has_shown_ = false;
  bool full_repaint_ = false;  // the terminal's picture can no longer be trusted
  bool too_small_ = false;     // the size notice is up instead of the screen
  bool bell_ = false;
  bool suspend_ = false;  // Ctrl+Z read
};
