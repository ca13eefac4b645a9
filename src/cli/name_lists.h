#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/method_names.h"

// The names the command line takes for the fills and the methods, read
// from their tables in the menus' order, for the messages, --help, the
// bash completion and the manual page alike.

std::vector<std::string> TokensOfFills();

std::vector<MethodNames> NamesOfMethods();

std::vector<std::string> TokensOfMethods();

// "a, b, c or d", with the conjunction given.
std::string JoinedList(const std::vector<std::string>& words, std::string_view conjunction);
