// The painter's bytes fed to a terminal emulator (libvterm) in the
// terminal's own control strings: after every frame the emulator must show
// the frame cell for cell, look for look, with the cursor where the frame
// puts it, whichever cheap way the painter took.
#include "terminal_backend/frame_painter.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "terminal_backend/terminal_controls.h"
#include "terminal_backend/terminfo_string.h"

namespace {

class Emulator {
 public:
  Emulator(int rows, int columns) : vterm_(vterm_new(rows, columns)) {
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vterm_); }
  void Feed(const std::string& bytes) { vterm_input_write(vterm_, bytes.data(), bytes.size()); }
  VTermScreenCell Cell(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell;
  }
  std::pair<int, int> Cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.row, position.col};
  }

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
};

// -1 for the terminal's default colour, else its index.
int ColourOf(const VTermColor& colour) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : 99;
}

// The emulator's cell against the frame's, as this terminal can show it.
::testing::AssertionResult Shows(const Emulator& emulator, const TerminalControls& controls, const Frame& frame,
                                 int row, int column) {
  const VTermScreenCell cell = emulator.Cell(row, column);
  const TerminalCell& want = frame.Cells[row][column];
  const CellStyle style = StyleOf(static_cast<uint8_t>(want.Attribute));
  const char32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
  const bool bold = style.Bold && !controls.Bold.empty();
  const bool blink = style.Blink && !controls.Blink.empty();
  const bool reverse = (style.Reverse || (!controls.Colours && style.Background >= 0)) && !controls.Reverse.empty();
  const bool coloursRight = !controls.Colours || (ColourOf(cell.fg) == style.Foreground && ColourOf(cell.bg) == style.Background);
  if (glyph == want.Glyph && bool(cell.attrs.bold) == bold && bool(cell.attrs.blink) == blink &&
      bool(cell.attrs.reverse) == reverse && coloursRight)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << column << ": glyph U+" << std::hex
                                       << uint32_t(glyph) << " for U+" << uint32_t(want.Glyph) << ", attribute "
                                       << want.Attribute << std::dec << ", bold " << cell.attrs.bold << ", blink "
                                       << cell.attrs.blink << ", reverse " << cell.attrs.reverse << ", colours "
                                       << ColourOf(cell.fg) << "/" << ColourOf(cell.bg);
}

::testing::AssertionResult ShowsFrame(const Emulator& emulator, const TerminalControls& controls, const Frame& frame) {
  for (int row = 0; row < frame.Rows; ++row)
    for (int column = 0; column < frame.Columns; ++column)
      if (auto shown = Shows(emulator, controls, frame, row, column); !shown) return shown;
  if (emulator.Cursor() != std::pair{frame.CursorRow, frame.CursorColumn})
    return ::testing::AssertionFailure() << "cursor at " << emulator.Cursor().first << "," << emulator.Cursor().second
                                         << " for " << frame.CursorRow << "," << frame.CursorColumn;
  return ::testing::AssertionSuccess();
}

// Frames a few cells apart and frames far apart, over the looks that matter:
// blanks in runs (cleared lines and erased runs), repeated glyphs (cells
// written again rather than moved over), the last column, multi-byte glyphs.
class FrameMaker {
 public:
  explicit FrameMaker(uint32_t seed) : random_(seed) {}
  void Change(Frame& frame, int cells) {
    for (int i = 0; i < cells; ++i) {
      const int row = Pick(frame.Rows);
      const int column = Pick(frame.Columns);
      const int length = 1 + Pick(Pick(4) == 0 ? frame.Columns - column : 3);
      const TerminalCell cell = Any();
      for (int other = column; other < column + length && other < frame.Columns; ++other) frame.Cells[row][other] = cell;
    }
    // Writing the bottom right corner scrolls some terminals; the painter's
    // answer to that has a test of its own.
    frame.Cells[frame.Rows - 1][frame.Columns - 1] = TerminalCell{};
    frame.CursorRow = Pick(frame.Rows);
    frame.CursorColumn = Pick(frame.Columns);
  }

 private:
  int Pick(int below) { return below <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint32_t>(below)); }
  TerminalCell Any() {
    static constexpr char32_t Glyphs[] = {U' ', U' ', U' ', U'a', U'▒', U'ő', U'█', U'|'};
    static constexpr uint8_t Attributes[] = {0x07, 0x07, 0x0F, 0x70, 0x78, 0x1F, 0x4E, 0x87, 0x03, 0x30};
    return {Glyphs[Pick(std::size(Glyphs))], Attributes[Pick(std::size(Attributes))]};
  }
  std::mt19937 random_;
};

class FramePainterOn : public ::testing::TestWithParam<const char*> {};

TEST_P(FramePainterOn, EveryFrameShowsAsPaintedWhateverWayItTook) {
  ASSERT_TRUE(LoadTerminfo(GetParam()));
  const TerminalControls controls = TerminalControls::OfTerminal();
  FramePainter painter(controls);
  painter.Resize(ScreenRows, ScreenColumns);
  Emulator emulator(ScreenRows, ScreenColumns);
  // Left bright, blinking, reversed and coloured by whatever ran before.
  emulator.Feed("\x1b[1;5;7;31;44m");
  FrameMaker maker(20261212);
  Frame frame;
  Frame earlier;
  std::string bytes;
  for (int step = 0; step < 300; ++step) {
    // Going back to an earlier frame puts back cells that were cleared or
    // overwritten in between.
    if (step % 10 == 9)
      std::swap(frame, earlier);
    else if (step % 10 == 0)
      earlier = frame;
    maker.Change(frame, step % 50 == 0 ? 200 : 1 + step % 5);
    bytes.clear();
    // Now and then the terminal's picture is lost, as after a stop.
    painter.Paint(frame, step % 97 == 0, bytes);
    emulator.Feed(bytes);
    ASSERT_TRUE(ShowsFrame(emulator, controls, frame)) << "frame " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Terms, FramePainterOn,
                         ::testing::Values("xterm-256color", "screen", "linux", "vt220", "vt100", "ansi",
                                           "rxvt-unicode"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(FramePainter, AnUnchangedFrameCostsNothingAndOneCellItsGlyph) {
  ASSERT_TRUE(LoadTerminfo("xterm-256color"));
  FramePainter painter(TerminalControls::OfTerminal());
  painter.Resize(ScreenRows, ScreenColumns);
  Frame frame;
  frame.Cells[23][39] = {U'|', 0x0F};
  frame.CursorRow = 23;
  frame.CursorColumn = 40;
  std::string bytes;
  painter.Paint(frame, true, bytes);
  bytes.clear();
  painter.Paint(frame, false, bytes);
  EXPECT_EQ(bytes, "");
  // A spinner step: one column back and the glyph, in the look the
  // terminal still has, which leaves the cursor where it rests.
  frame.Cells[23][39].Glyph = U'/';
  painter.Paint(frame, false, bytes);
  EXPECT_EQ(bytes, "\b/");
}

// ansi wraps at once after the last column: the bottom right corner, written
// as any cell, would scroll the whole picture up a row.
TEST(FramePainter, TheBottomRightCornerNeverScrollsTheScreen) {
  ASSERT_TRUE(LoadTerminfo("ansi"));
  const TerminalControls controls = TerminalControls::OfTerminal();
  ASSERT_TRUE(controls.AutoWrap && !controls.WrapDeferred);
  FramePainter painter(controls);
  painter.Resize(ScreenRows, ScreenColumns);
  Emulator emulator(ScreenRows, ScreenColumns);
  Frame frame;
  frame.Cells[0][0] = {U'a', 0x07};
  frame.Cells[ScreenRows - 1][ScreenColumns - 1] = {U'z', 0x07};
  std::string bytes;
  painter.Paint(frame, true, bytes);
  emulator.Feed(bytes);
  EXPECT_EQ(emulator.Cell(0, 0).chars[0], U'a');
  // The emulator waits to wrap, as xterm does; the bytes say what ansi would do.
  EXPECT_EQ(bytes.find('z'), std::string::npos) << "ansi has no way to write the corner without wrapping";
}

}  // namespace
