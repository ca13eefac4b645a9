#pragma once

#include <string_view>

// What `sortbench --help` prints.
extern const std::string_view UsageText;
