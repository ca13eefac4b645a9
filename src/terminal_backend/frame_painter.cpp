/*
 * Turns a Frame into terminal control bytes by diffing it against shown_, a copy of what the
 * terminal shows. It also tracks the terminal's cursor and current look, so a move or an attribute
 * change is skipped or done the shortest way. Paint clears first when the picture is unknown and
 * then repaints only the rows that changed. PaintRow chooses between clearing to the line's end,
 * erasing runs and writing cells. Each write goes through MoveTo and TakeLook, which keep the
 * tracked cursor and look in step. Capabilities with parameters are expanded once per value into
 * vector caches.
 */
#include "terminal_backend/frame_painter.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "runtime/utf8.h"
#include "terminal_backend/terminfo_string.h"

namespace {

// Cells compared by memcmp, a row at a time: most frames (a spinner step)
// change one row or none.
static_assert(std::has_unique_object_representations_v<TerminalCell>);

// Cells rewritten instead of moving over them: a few at most.
constexpr int MostRewritten = 8;

}  // namespace

FramePainter::FramePainter(TerminalControls controls)
    : controls_(std::move(controls)), default_colours_(!controls_.DefaultColours.empty()) {
  // LookOf reads default_colours_, so the looks are built only after it is set.
  for (int attribute = 0; attribute < 256; ++attribute) looks_[attribute] = LookOf(static_cast<uint8_t>(attribute));
  // Where 0x07 has no colours or attributes to send, a cleared cell is a space in 0x07, so the
  // program's own blanks count as erased. Otherwise it uses 0x100, outside the 256 looks, which
  // Horizontal never rewrites.
  erased_ = {U' ', looks_[0x07] == Look{} ? 0x07u : 0x100u};
}

FramePainter::Look FramePainter::LookOf(uint8_t attribute) const {
  const CellStyle style = StyleOf(attribute);
  Look look;
  look.Bold = style.Bold && !controls_.Bold.empty();
  look.Blink = style.Blink && !controls_.Blink.empty();
  if (controls_.Colours) {
    // Without the terminal's own colours the PC's grey on black is said outright.
    look.Foreground = style.Foreground < 0 && !default_colours_ ? 7 : style.Foreground;
    look.Background = style.Background < 0 && !default_colours_ ? 0 : style.Background;
  }
  // Without colours, a coloured background can at least stand out as well.
  look.Reverse = (style.Reverse || (!controls_.Colours && style.Background >= 0)) && !controls_.Reverse.empty();
  return look;
}

void FramePainter::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // A new size changes where writes wrap and what is on screen, so the next paint starts from a
  // clear.
  Forget();
}

void FramePainter::Forget() {
  known_ = false;
  // With the look unknown, the next TakeLook starts from the plain string.
  look_known_ = false;
  cursor_row_ = -1;
  cursor_column_ = -1;
}

void FramePainter::Paint(const Frame& frame, bool full, std::string& out) {
  // Without a known picture, shown_ cannot be trusted, so everything is drawn over a cleared
  // screen.
  const bool all = full || !known_;
  if (all) ClearScreen(out);
  // Rows not composed anew are taken as unchanged. Only frame.Columns cells are compared, so
  // columns past them stay as shown.
  for (int row = 0; row < frame.Rows; ++row)
    if ((all || (frame.Composed >> row & 1) != 0) &&
        std::memcmp(frame.Cells[row].data(), shown_[row].data(), frame.Columns * sizeof(TerminalCell)) != 0)
      PaintRow(frame, row, out);
  // The cursor always ends where the frame asks, which gives the next paint's moves a known start.
  MoveTo(frame.CursorRow, frame.CursorColumn, out);
}

void FramePainter::ToBottom(std::string& out) {
  MoveTo(rows_ - 1, 0, out);
  TakeLook(0x07, out);
}

void FramePainter::ClearScreen(std::string& out) {
  // The terminal clears in its current colours where it has bce.
  TakeLook(0x07, out);
  out += controls_.Clear;
  for (auto& row : shown_) row.fill(erased_);
  // The clear string is taken to home the cursor, as terminfo's clear does.
  cursor_row_ = 0;
  cursor_column_ = 0;
  known_ = true;
}

void FramePainter::PaintRow(const Frame& frame, int row, std::string& out) {
  const auto& want = frame.Cells[row];
  auto& have = shown_[row];
  // last is the rightmost differing cell; nothing after it needs writing.
  int last = frame.Columns - 1;
  while (last >= 0 && want[last] == have[last]) --last;
  // blankFrom starts the trailing run of erased cells the row wants. E.g. "AB" followed by 78
  // blanks gives 2.
  int blankFrom = frame.Columns;
  while (blankFrom > 0 && Erased(want[blankFrom - 1])) --blankFrom;
  for (int column = 0; column <= last;) {
    if (want[column] == have[column]) {
      ++column;
      continue;
    }
    if (column >= blankFrom && !controls_.ClearLine.empty()) {
      size_t differing = 0;
      for (int other = column; other <= last; ++other) differing += want[other] != have[other];
      // Clearing to the line's end wins only when its string is shorter than the count of cells
      // still differing, a lower bound on writing them. E.g. a 3-byte string against 10 differing
      // cells.
      if (controls_.ClearLine.size() < differing) {
        MoveTo(row, column, out);
        TakeLook(0x07, out);
        out += controls_.ClearLine;
        // The clear reaches the terminal's edge, so every cell to ScreenColumns becomes erased,
        // and the row then matches want to its end.
        for (int other = column; other < ScreenColumns; ++other) have[other] = erased_;
        return;
      }
    }
    // A run of wanted blanks is erased in place when the erase string plus moving past the run
    // costs fewer bytes than the run's spaces. E.g. 20 cells against a 5-byte erase and a 4-byte
    // move: 20 > 9, so the run is erased.
    if (Erased(want[column]) && controls_.EraseBy != nullptr) {
      int run = 1;
      while (column + run <= last && Erased(want[column + run])) ++run;
      const std::string& erase = Cached(erase_by_, controls_.EraseBy, run);
      const size_t past = controls_.RightBy != nullptr ? Cached(right_by_, controls_.RightBy, run).size()
                                                       : CursorTo(row, column + run).size();
      if (static_cast<size_t>(run) > erase.size() + past) {
        MoveTo(row, column, out);
        TakeLook(0x07, out);
        out += erase;
        // The erase string leaves the cursor at column, where MoveTo recorded it; the next write
        // moves on from there.
        for (int other = column; other < column + run; ++other) have[other] = erased_;
        column += run;
        continue;
      }
    }
    Put(row, column, want[column], out);
    ++column;
  }
}

void FramePainter::Put(int row, int column, const TerminalCell& cell, std::string& out) {
  // Where writing the bottom right corner would scroll the screen, it is
  // written with wrapping off, or not at all.
  const bool scrolls = row == rows_ - 1 && column == columns_ - 1 && controls_.AutoWrap && !controls_.WrapDeferred;
  // Without both wrap strings the corner is left unwritten. shown_ keeps its old cell, so each
  // later paint tries again.
  if (scrolls && (controls_.WrapOff.empty() || controls_.WrapOn.empty())) return;
  MoveTo(row, column, out);
  TakeLook(cell.Attribute, out);
  if (scrolls) out += controls_.WrapOff;
  AppendUtf8(out, cell.Glyph);
  if (scrolls) out += controls_.WrapOn;
  shown_[row][column] = cell;
  // After the last column the cursor stays, wraps or waits to wrap, as the terminal goes.
  if (column + 1 < columns_) {
    cursor_column_ = column + 1;
  } else {
    cursor_row_ = -1;
    cursor_column_ = -1;
  }
}

void FramePainter::MoveTo(int row, int column, std::string& out) {
  if (row == cursor_row_ && column == cursor_column_) return;
  // The absolute move is the fallback. A relative candidate replaces it only when shorter, and the
  // swap lets both strings keep their buffers.
  best_ = CursorTo(row, column);
  if (cursor_row_ >= 0) {
    const auto consider = [&] {
      if (candidate_.size() < best_.size()) std::swap(candidate_, best_);
    };
    if (row == cursor_row_) {
      candidate_.clear();
      Horizontal(row, cursor_column_, column, candidate_);
      consider();
    } else {
      // The vertical part is repeated up or down steps, or the row-address string, whichever is
      // shorter. E.g. three rows down with a one-byte step costs 3 bytes.
      const int rows = row > cursor_row_ ? row - cursor_row_ : cursor_row_ - row;
      const std::string& step = row > cursor_row_ ? controls_.Down : controls_.Up;
      std::string vertical;
      if (!step.empty())
        for (int i = 0; i < rows; ++i) vertical += step;
      if (controls_.ToRow != nullptr) {
        const std::string& toRow = Cached(to_row_, controls_.ToRow, row);
        if (vertical.empty() || toRow.size() < vertical.size()) vertical = toRow;
      }
      if (!vertical.empty()) {
        candidate_ = vertical;
        Horizontal(row, cursor_column_, column, candidate_);
        consider();
        if (!controls_.ColumnZero.empty()) {
          // The column-zero string goes first, so the horizontal part is measured from column 0
          // rather than from the current column.
          candidate_ = controls_.ColumnZero + vertical;
          Horizontal(row, 0, column, candidate_);
          consider();
        }
      }
    }
  }
  out += best_;
  cursor_row_ = row;
  cursor_column_ = column;
}

void FramePainter::Horizontal(int row, int from, int to, std::string& out) {
  if (from == to) return;
  std::string best;
  bool found = false;
  const auto consider = [&](const std::string& way) {
    if (!found || way.size() < best.size()) best = way;
    found = true;
  };
  // Each way is weighed by byte count, and the first found wins ties.
  if (controls_.ToColumn != nullptr) consider(Cached(to_column_, controls_.ToColumn, to));
  if (to > from) {
    if (controls_.RightBy != nullptr) consider(Cached(right_by_, controls_.RightBy, to - from));
    // The cells passed over, written again as they are, where the look is theirs.
    if (to - from <= MostRewritten && look_known_) {
      std::string rewritten;
      bool same = true;
      for (int column = from; column < to && same; ++column) {
        const TerminalCell& cell = shown_[row][column];
        // A cell whose look differs, or whose attribute is outside the 256 looks, would be redrawn
        // wrongly, so it rules out the rewrite.
        same = cell.Attribute < 256 && looks_[cell.Attribute] == look_;
        AppendUtf8(rewritten, cell.Glyph);
      }
      if (same) consider(rewritten);
    }
  } else {
    if (!controls_.Left.empty()) {
      std::string left;
      for (int i = to; i < from; ++i) left += controls_.Left;
      consider(left);
    }
    // To column 0 the column-zero string alone is enough. Further right it is followed by a move
    // right, which needs the parameterised string.
    if (!controls_.ColumnZero.empty() && (to == 0 || controls_.RightBy != nullptr))
      consider(to == 0 ? controls_.ColumnZero : controls_.ColumnZero + Cached(right_by_, controls_.RightBy, to));
  }
  // With no other way available, the absolute move to this row and column is used.
  if (!found) best = CursorTo(row, to);
  out += best;
}

void FramePainter::TakeLook(uint32_t attribute, std::string& out) {
  const Look& to = looks_[attribute & 0xFF];
  if (look_known_ && look_ == to) return;
  Look from = look_;
  // Bold, blink or reverse can only be switched off by the plain string, which resets everything.
  // After it, from counts as the default look. E.g. bold red to red sends plain and then red
  // again.
  if (!look_known_ || (from.Bold && !to.Bold) || (from.Blink && !to.Blink) || (from.Reverse && !to.Reverse)) {
    // Attributes go off only all at once, and the colours with them.
    out += controls_.Plain;
    from = Look{};
  }
  if (to.Bold && !from.Bold) out += controls_.Bold;
  if (to.Blink && !from.Blink) out += controls_.Blink;
  if (to.Reverse && !from.Reverse) out += controls_.Reverse;
  if (controls_.Colours) {
    // Returning to a default colour resets both colours, so the other one is set again below
    // unless it is default too.
    if ((to.Foreground < 0 && from.Foreground >= 0) || (to.Background < 0 && from.Background >= 0)) {
      out += controls_.DefaultColours;
      from.Foreground = from.Background = -1;
    }
    // to.Foreground is never negative here: a default colour either already equals from or has
    // just been reset to it.
    if (to.Foreground != from.Foreground) out += Cached(foreground_, controls_.SetForeground, to.Foreground);
    if (to.Background != from.Background) out += Cached(background_, controls_.SetBackground, to.Background);
  }
  look_ = to;
  look_known_ = true;
}

const std::string& FramePainter::CursorTo(int row, int column) {
  // A frame is at most 80 columns wide; the bottom row may lie further down.
  const size_t index = static_cast<size_t>(row) * (ScreenColumns + 1) + static_cast<size_t>(column);
  if (index >= cursor_to_.size()) cursor_to_.resize(index + 1);
  // An empty string marks an entry not yet expanded.
  if (cursor_to_[index].empty()) cursor_to_[index] = Expanded(controls_.MoveTo, row, column);
  return cursor_to_[index];
}

const std::string& FramePainter::Cached(std::vector<std::string>& cache, const char* capability, int value) {
  const size_t index = static_cast<size_t>(value);
  // The cache grows to the largest value asked for, so value must not be negative.
  if (index >= cache.size()) cache.resize(index + 1);
  if (cache[index].empty()) cache[index] = Expanded(capability, value);
  return cache[index];
}
