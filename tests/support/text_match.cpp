/*
 * Each call compiles its pattern as an ECMAScript std::regex, then returns the whole match
 * followed by every capture group as strings.
 */
#include "support/text_match.h"

#include <regex>

namespace {

// Index 0 is the whole match; a group that took no part in the match comes out as an empty string.
std::vector<std::string> Groups(const std::smatch& match) {
  std::vector<std::string> groups;
  for (const auto& group : match) groups.push_back(group.str());
  return groups;
}

}  // namespace

std::optional<std::vector<std::string>> MatchWhole(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_match(text, match, std::regex(pattern))) return std::nullopt;
  return Groups(match);
}

std::optional<std::vector<std::string>> MatchWithin(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern))) return std::nullopt;
  return Groups(match);
}
