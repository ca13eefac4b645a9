#pragma once

#include "text_screen/console.h"

#include <cstdint>

#include "text_screen/key.h"

constexpr int StartDelay = 200;  // milliseconds between steps when running
constexpr int ShortestDelay = 10;
constexpr int LongestDelay = 1000;

// The keys the step view, the race and the pair view share: Space or Right
// a step, Backspace or Left a step back, Home and End the start and the
// end, Enter runs on with one step per delay, "+" and "-" halve and double
// the delay, any other key pauses; F1 shows the view's keys, Esc leaves.
// A view says where its end is and how it draws a place; every other key
// is its own to act on, and Esc may close something inside it first.
class StepNavigation {
 public:
  explicit StepNavigation(Console& console, int delay = StartDelay) : console_(console), delay_(delay) {}
  virtual ~StepNavigation() = default;

  // Reads keys until Esc.
  void Run();

 protected:
  // Acts on a key as the view does; false for the Esc that leaves it.
  bool Act(Key key);

  virtual int EndPlace() const = 0;
  // The place and the delay, inside the frame.
  virtual void DrawPlace() = 0;
  // The frame and the heading too: at the start, after a box or a prompt.
  virtual void DrawAll() = 0;
  virtual void ShowKeys() = 0;
  // A character key the shared keys leave alone.
  virtual void OtherKey(uint8_t) {}
  // Before the view moves from place_ to place; false when it stopped
  // there for the user, which pauses a run.
  virtual bool BeforeMove(int /*place*/) { return true; }
  // Before Home takes the view back to the start.
  virtual void StartingOver() {}
  // Esc leaves what the view has open inside it first (prediction): true
  // when it did, and the view stays.
  virtual bool EscapeInside() { return false; }

  void GoTo(int place);

  Console& console_;
  int place_ = 0;
  int delay_;

 private:
  void SetDelay(int delay);
  void ActOnExtended(uint8_t scan);

  bool running_ = false;
};
