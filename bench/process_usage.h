#pragma once

#include <sys/types.h>

// CPU time and wake-ups of a running process, from /proc. A wake-up is a
// voluntary context switch: the process slept and something woke it.
// Preemptions (involuntary switches) say more about the machine's load.
struct ProcessUsage {
  double CpuSeconds = 0;
  long Wakeups = 0;
};

ProcessUsage ReadProcessUsage(pid_t pid);
