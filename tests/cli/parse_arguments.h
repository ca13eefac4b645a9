#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

// The command line read from arguments as main receives them, the
// program's name first.
inline CommandLine ParseArguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> strings = {"sortbench"};
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return ParseCommandLine(static_cast<int>(strings.size()), pointers.data());
}
