#pragma once

#include <string>
#include <string_view>

// The manual page made from its source, man/sortbench.1.in, whose lines
// may call on the program's tables:
//   @option NAME@          the heading of that option's entry, as the option
//                          table writes it; one for each option, in the
//                          table's order
//   @fills CONJUNCTION@P   the fills' names, "a, b or c" with the
//   @methods CONJUNCTION@P conjunction given ("or", "and") and the
//                          punctuation P after the last
//   @hungarian names@P     each method's Hungarian name without accents,
//                          the first also with them, P after each
// and "@version@" anywhere stands for the program's version.
struct ManualPage {
  std::string Text;
  std::string Problem;  // where the source and the tables disagree; then Text is incomplete
};

ManualPage MakeManualPage(std::string_view source, std::string_view version);
