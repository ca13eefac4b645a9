#pragma once

#include <termios.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "terminal_backend/frame_output.h"
#include "terminal_backend/frame_painter.h"
#include "terminal_backend/key_decoder.h"
#include "text_screen/console_device.h"
#include "text_screen/screen.h"

// The console shown on a real terminal. Output is the frame painter's
// difference from what the terminal shows, in the terminal's terminfo
// strings, one write a frame; input is read as raw bytes from the terminal
// and decoded here, so that waiting can sleep in poll() on the terminal and
// on the signal pipe together.
class TerminalDevice final : public ConsoleDevice {
 public:
  // Takes the terminal of standard input and output into the program's
  // modes. Gives nothing, and a line saying why, when the terminal type is
  // unknown or cannot do the job.
  static std::unique_ptr<TerminalDevice> Open(std::string& error);
  // Gives the terminal its own modes, screen and cursor back.
  ~TerminalDevice() override;

  // What this terminal needs to hear to leave the program's modes (keypad,
  // attributes, cursor, alternate screen or else a clear), for a
  // last-ditch restore where nothing else can run.
  std::string LeaveSequence() const;
  // Whether the terminal's reader stopped taking output before the end:
  // then nothing more may wait for it.
  bool OutputStalled() const;

  void Show(const Screen& screen, uint32_t rowsWritten) override;
  void Bell() override { bell_ = true; }
  bool KeyReady() override;
  std::optional<Key> ReadKey() override;
  void Sleep(uint16_t milliseconds) override;
  bool WaitKey(uint16_t milliseconds) override;

 private:
  using SteadyClock = std::chrono::steady_clock;

  TerminalDevice(const termios& found, std::vector<KeySequence> keyStrings);

  // One paint: follow the terminal's size, compose the notice or the
  // screen, paint it with the bell, send the frame, remember what was sent.
  void Paint(const Screen& screen, uint32_t rowsWritten);
  void Remember(const Screen& screen, uint32_t rowsWritten);
  void FollowTerminalSize();
  bool TerminalTooSmall(const Screen& screen) const;
  // The terminal's modes and keypad mode for the program, or back as found.
  void TakeTerminal();
  void GiveTerminalBack();

  // Acts on Ctrl+Z, job control and resizes; repaints what is shown if needed.
  void HandleEvents();
  void TakeSignals();
  void Suspend();

  // Sleeps until input, a signal or the timeout (-1: none); reads the input.
  // Gives whether the whole timeout went by with nothing to wake it.
  bool WaitInput(int timeoutMilliseconds);
  void ReadInput();
  void CollectKeys();

  FrameOutput output_;
  FramePainter painter_;
  termios found_;
  termios program_;
  std::string enter_;  // alternate screen, keypad and meta mode on
  std::string leave_;  // keypad off, attributes and cursor normal, alternate screen off
  std::string bell_string_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  int escape_delay_;  // milliseconds
  SteadyClock::time_point escape_deadline_{};
  bool utf8_;

  int rows_ = ScreenRows;
  int columns_ = ScreenColumns;
  Frame frame_;
  std::string bytes_;  // kept, so that a frame allocates nothing
  Screen shown_;
  bool entered_ = false;       // the terminal has heard enter_ since it last heard leave_
  bool has_shown_ = false;
  bool full_repaint_ = false;  // the terminal's picture can no longer be trusted
  bool too_small_ = false;     // the size notice is up instead of the screen
  bool bell_ = false;
  bool suspend_ = false;  // Ctrl+Z read
};
