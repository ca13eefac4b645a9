#pragma once

#include <sys/types.h>

// CPU time and context switches of a running process, from /proc.
struct ProcessUsage {
  double CpuSeconds = 0;
  long ContextSwitches = 0;
};

ProcessUsage ReadProcessUsage(pid_t pid);
