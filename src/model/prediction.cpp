/*
 * Scores each step's guess once; later answers only report whether they match.
 */
#include "model/prediction.h"

bool PredictionScore::Answer(size_t step, bool guess, bool truth) {
  const bool right = guess == truth;
  if (answered_[step]) return right;
  answered_[step] = true;
  ++asked_;
  right_ += right;
  return right;
}
