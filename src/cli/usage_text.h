#pragma once

#include <string>

// What `sortbench --help` prints: the methods' Hungarian names with their
// accents where the locale speaks UTF-8, without them elsewhere.
std::string UsageText(bool utf8);
