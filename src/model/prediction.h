#pragma once

#include <cstddef>
#include <vector>

#include "model/method_table.h"
#include "model/sort_steps.h"

// Prediction in the step view: before a comparison's outcome is shown, the
// class guesses it, as the method's row of the method table asks. Every
// step asks, since every step is a comparison.

// The right answer to a step's question: whether its comparison holds.
inline bool AnswerOf(const SortStep& step) { return step.Holds; }

// The score of one run of guesses: each step counts once, however often
// the view steps back over it and forward again.
class PredictionScore {
 public:
  explicit PredictionScore(size_t steps = 0) : answered_(steps, false) {}

  bool Answered(size_t step) const { return answered_[step]; }

  // Scores the guess for step (0-based) unless it was answered before;
  // says whether the guess was right.
  bool Answer(size_t step, bool guess, bool truth);

  int Right() const { return right_; }
  int Asked() const { return asked_; }

 private:
  std::vector<bool> answered_;
  int right_ = 0;
  int asked_ = 0;
};
