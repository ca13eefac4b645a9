#include "process_usage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

ProcessUsage ReadProcessUsage(pid_t pid) {
  ProcessUsage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // Fields after the command name, which may hold blanks, start at state (field 3).
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long user_ticks = 0, system_ticks = 0;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14) user_ticks = std::stoul(field);
    if (number == 15) {
      system_ticks = std::stoul(field);
      break;
    }
  }
  usage.CpuSeconds = static_cast<double>(user_ticks + system_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  // The scheduler's own account is in nanoseconds, where the kernel keeps one
  // (it reads 0 where scheduler statistics are off).
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  unsigned long long on_cpu_ns = 0;
  if (schedstat >> on_cpu_ns && on_cpu_ns > 0) usage.CpuSeconds = static_cast<double>(on_cpu_ns) / 1e9;

  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  while (std::getline(status, line)) {
    if (line.starts_with("voluntary_ctxt_switches:")) usage.Wakeups = std::stol(line.substr(line.find(':') + 1));
    if (line.starts_with("nonvoluntary_ctxt_switches:"))
      usage.Preemptions = std::stol(line.substr(line.find(':') + 1));
  }
  return usage;
}
