#pragma once

#include <cstddef>
#include <optional>

#include "model/prediction.h"
#include "model/step_record.h"
#include "pages/step_picture.h"
#include "text_screen/console.h"

// The step view's prediction mode, which "T" turns on and off: each step
// stops before its outcome is shown, with the array as it was, the pair
// compared and the question on the status row, and the keys row offering
// only the answers; I or N answers, Esc leaves prediction, any other key
// is ignored. The answer then shows with the values that decided it and
// whether the guess was right until the next key, and the score "Tipp: R
// / N helyes" stands at the end of the counts' row; at the end of the run
// the status row sums it up.
class StepPrediction {
 public:
  bool On() const { return on_; }

  // Turning it on starts a new score.
  void Toggle(const StepRecord& record);

  // A new score on the same run (Home) or on a new one (other elements).
  void Restart(const StepRecord& record);

  // Before the view moves forward onto place: asks the question of the
  // step shown there, unless it was answered already. False when it asked,
  // so that a run stops on the answer.
  bool AskBefore(Console& console, const StepRecord& record, int place, int delayMilliseconds);

  // The verdict of the step just answered and the score, on the scene of place.
  void Annotate(StepScene& scene, const StepRecord& record, int place) const;

 private:
  struct Verdict {
    size_t Step;
    bool Right;
  };

  bool on_ = false;
  PredictionScore score_;
  std::optional<Verdict> verdict_;
};
