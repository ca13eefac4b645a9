#pragma once

#include <string>
#include <string_view>
#include <vector>

// Words for the manual page, in roff.

// A word as roff should print it: its hyphens as minus signs, so that it
// can be copied to a command line, and a letter beyond ASCII by its code
// point, whatever the input encoding groff assumes. word is in UTF-8.
std::string RoffWord(std::string_view word);

// Words in bold, a line each, as a sentence lists them: "a, b, c or d",
// with the conjunction given and punctuation right after the last.
std::string RoffList(const std::vector<std::string>& words, std::string_view conjunction, std::string_view after);
