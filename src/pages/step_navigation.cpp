/*
 * Drives a stepped view from the keyboard. Run draws everything, then either advances one place
 * per delay while a run is on, or hands each key to Act. Act moves through GoTo or changes the
 * delay. GoTo clamps the place to 0..EndPlace and lets the view pause a run through BeforeMove.
 */
#include "pages/step_navigation.h"

#include <algorithm>

#include "text_screen/console.h"
#include "text_screen/key_codes.h"

void StepNavigation::Run() {
  DrawAll();
  for (;;) {
    if (running_ && place_ == EndPlace()) running_ = false;
    // While running, a delay that passes with no key steps forward; a key that comes within the
    // delay is read and handled below.
    if (running_ && !console_.KeyWithin(static_cast<uint16_t>(delay_))) {
      GoTo(place_ + 1);
      continue;
    }
    if (!Act(console_.NextKey())) return;
  }
}

bool StepNavigation::Act(Key key) {
  const uint8_t code = key.Character;
  // Enter and the delay keys leave a run going; every other key pauses.
  if (code != KeyCode::Enter && code != '+' && code != '-') running_ = false;
  if (key.IsExtended()) {
    ActOnExtended(key.Scan);
    return true;
  }
  switch (code) {
    case KeyCode::Esc: return EscapeInside();
    case ' ': GoTo(place_ + 1); break;
    case KeyCode::Backspace: GoTo(place_ - 1); break;
    case KeyCode::Enter:
      if (running_) break;
      running_ = true;
      GoTo(place_ + 1);
      break;
    // Halving stops at 10 ms and doubling at 1000: 15 gives 10, and 600 gives 1000.
    case '+': SetDelay(std::max(ShortestDelay, delay_ / 2)); break;
    case '-': SetDelay(std::min(LongestDelay, delay_ * 2)); break;
    default: OtherKey(code);
  }
  return true;
}

void StepNavigation::ActOnExtended(uint8_t scan) {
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

void StepNavigation::GoTo(int place) {
  place = std::clamp(place, 0, EndPlace());
  // The move still happens; only the run pauses.
  if (!BeforeMove(place)) running_ = false;
  place_ = place;
  DrawPlace();
}

void StepNavigation::SetDelay(int delay) {
  delay_ = delay;
  DrawPlace();
}
