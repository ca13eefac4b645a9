#pragma once

#include <sys/types.h>

// CPU time and wake-ups of a running process, from /proc. A wake-up is a
// voluntary context switch: the process slept and something woke it.
// Preemptions (involuntary switches) come from the machine's load, and from
// each write to the terminal that wakes its reader in the program's stead.
struct ProcessUsage {
  double CpuSeconds = 0;
  long Wakeups = 0;
  long Preemptions = 0;
};

ProcessUsage ReadProcessUsage(pid_t pid);
