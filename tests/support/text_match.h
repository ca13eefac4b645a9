#pragma once

#include <optional>
#include <string>
#include <vector>

// std::regex lives behind these two functions alone: its templates cost
// every file that uses them seconds of compiling.

// The text and the groups of an ECMAScript pattern matching the whole text,
// or nothing.
std::optional<std::vector<std::string>> MatchWhole(const std::string& text, const std::string& pattern);

// The same for the pattern's first match within the text.
std::optional<std::vector<std::string>> MatchWithin(const std::string& text, const std::string& pattern);
