#pragma once

#include "model/step_record.h"
#include "runtime/random.h"

// The values 1..n in a random order, each once: the step view's "K" and
// the command line's trace of a seed.
StepValues ShuffledValues(int n, RandomGenerator& random);
