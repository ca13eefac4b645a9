#pragma once

// What the program's two clocks share: one reading at a time, of what the
// clock tells. The time of day (clock.h) and the monotonic clock
// (monotonic_clock.h) are this shape with their own readings, so a test
// puts a fake one in their place the same way.
template <class Reading>
class ReadingClock {
 public:
  virtual ~ReadingClock() = default;
  virtual Reading Now() = 0;
};
