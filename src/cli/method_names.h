#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/method_table.h"

// The names the command line takes for a method, all from its row of the
// method table: the ASCII token ("improved-bubble") and the Hungarian name
// of the menus in lower case, blanks as hyphens, with its accents
// ("javított-buborék", in UTF-8) and without them ("javitott-buborek").
struct MethodNames {
  std::string Token;
  std::string Hungarian;       // in UTF-8
  std::string HungarianAscii;  // the same in ASCII stand-ins
};
MethodNames NamesOf(MethodId method);

// The method one of its names names, exactly as written.
std::optional<MethodId> MethodNamed(std::string_view name);

// The names of every method, for --help: a line a method, the token and
// the Hungarian name, with its accents where the locale speaks UTF-8, in
// columns; the name without accents is taken too, as --help says.
std::vector<std::string> MethodNameLines(bool utf8);
