/*
 * Plays a recorded run at the keys. Run draws the whole page, then loops: while a run is going it
 * steps on by itself, and otherwise it reads a key and hands it to Act. Every move passes through
 * GoTo, which clamps the place; if the subclass's BeforeMove refuses, the run stops but the move
 * still happens. The loop ends only when Esc reaches an EscapeInside that returns false.
 */
#include "pages/stepped_view.h"

#include <algorithm>

#include "text_screen/console.h"
#include "text_screen/key_codes.h"

void SteppedView::Run() {
  DrawAll();
  for (;;) {
    // A run stops at the last place, so the loop waits for a key there instead of redrawing the
    // same place.
    if (running_ && place_ == EndPlace()) running_ = false;
    if (running_ && !console_.KeyWithin(static_cast<uint16_t>(delay_))) {
      GoTo(place_ + 1);
      continue;
    }
    if (!Act(ReadKey())) return;
  }
}

SteppedView::ViewKey SteppedView::ReadKey() {
  const uint8_t code = console_.NextKey();
  // An extended key arrives as two codes, so the scan code is read at once; ordinary keys carry 0
  // as their scan.
  return {code, code == KeyCode::Extended ? console_.NextKey() : uint8_t{0}};
}

bool SteppedView::Act(ViewKey key) {
  // Enter and the delay keys leave a run going; every other key pauses.
  if (key.Code != KeyCode::Enter && key.Code != '+' && key.Code != '-') running_ = false;
  switch (key.Code) {
    case KeyCode::Esc: return EscapeInside();
    case KeyCode::Extended: ActOnExtended(key.Scan); break;
    case ' ': GoTo(place_ + 1); break;
    case KeyCode::Backspace: GoTo(place_ - 1); break;
    case KeyCode::Enter:
      if (running_) break;
      running_ = true;
      GoTo(place_ + 1);
      break;
    // Halving or doubling within the bounds: a delay of 100 becomes 50 on '+' and 200 on '-'.
    case '+': SetDelay(std::max(ShortestDelay, delay_ / 2)); break;
    case '-': SetDelay(std::min(LongestDelay, delay_ * 2)); break;
    default: OtherKey(key.Code);
  }
  return true;
}

void SteppedView::ActOnExtended(uint8_t scan) {
  switch (scan) {
    case ScanCode::Right: GoTo(place_ + 1); break;
    case ScanCode::Left: GoTo(place_ - 1); break;
    case ScanCode::Home:
      StartingOver();
      GoTo(0);
      break;
    case ScanCode::End: GoTo(EndPlace()); break;
    case ScanCode::F1:
      ShowKeys();
      DrawAll();
      break;
  }
}

void SteppedView::GoTo(int place) {
  place = std::clamp(place, 0, EndPlace());
  if (!BeforeMove(place)) running_ = false;
  place_ = place;
  DrawPlace();
}

void SteppedView::SetDelay(int delay) {
  delay_ = delay;
  DrawPlace();
}
