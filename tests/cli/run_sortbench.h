#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_command_line.h"
#include "model/method_measure.h"
#include "support/fake_monotonic_clock.h"
#include "support/scenario.h"

// What `sortbench ARGUMENTS` did with its output going to a string, or to
// a stream that cannot be written, on a clock that makes every sample of
// the table one repetition.
struct Outcome {
  int Status;
  std::string Out;
  std::string Err;
};

inline Outcome RunSortbench(std::vector<std::string> arguments, bool writable = true) {
  arguments.insert(arguments.begin(), "sortbench");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  if (!writable) out.setstate(std::ios::badbit);
  FakeTimeOfDayClock timeOfDay;
  FakeMonotonicClock clock{1'000'000};  // a millisecond a reading
  const int status = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err, timeOfDay, clock);
  return {status, out.str(), err.str()};
}
