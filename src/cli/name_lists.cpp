/*
 * Builds name lists from the fill and method tables, in their rows' order, and JoinedList turns a
 * list into an English enumeration. TokensOfMethods goes through NamesOfMethods, so each of its
 * calls works out every method's names.
 */
#include "cli/name_lists.h"

#include "model/fill_table.h"
#include "model/method_table.h"

std::vector<std::string> TokensOfFills() {
  std::vector<std::string> tokens;
  for (const FillEntry& fill : Fills) tokens.emplace_back(fill.Token);
  return tokens;
}

std::vector<MethodNames> NamesOfMethods() {
  std::vector<MethodNames> names;
  for (MethodId method : AllMethods) names.push_back(NamesOf(method));
  return names;
}

std::vector<std::string> TokensOfMethods() {
  std::vector<std::string> tokens;
  for (const MethodNames& names : NamesOfMethods()) tokens.push_back(names.Token);
  return tokens;
}

std::string JoinedList(const std::vector<std::string>& words, std::string_view conjunction) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    // {"a","b","c"} with "or" gives "a, b or c", one word gives itself, and none gives "".
    if (i > 0) text += i + 1 == words.size() ? " " + std::string(conjunction) + " " : ", ";
    text += words[i];
  }
  return text;
}
