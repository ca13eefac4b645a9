/*
 * Escapes UTF-8 words for roff and joins them into a bold list, with each letter beyond ASCII
 * written as a code-point escape.
 */
#include "cli/roff_text.h"

#include <cstdio>

#include "runtime/utf8.h"

std::string RoffWord(std::string_view word) {
  std::string roff;
  Utf8Decoder decoder;
  for (char byte : word) {
    const std::optional<char32_t> c = decoder.Add(static_cast<uint8_t>(byte));
    if (!c) continue;
    if (*c == '-') {
      roff += "\\-";
    } else if (*c < 0x80) {
      roff += static_cast<char>(*c);
    } else {
      char escape[16];
      // %04X pads to at least four hex digits: é, U+00E9, becomes \[u00E9].
      std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(*c));
      roff += escape;
    }
  }
  return roff;
}

std::string RoffList(const std::vector<std::string>& words, std::string_view conjunction, std::string_view after) {
  std::string roff;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = RoffWord(words[i]);
    // Given a, b, c with "or" and ".": a gets ".BR a ,", b gets ".B b" then "or", and c gets ".BR
    // c .". A single word takes only this branch.
    if (i + 1 == words.size()) {
      roff += after.empty() ? ".B " + word + '\n' : ".BR " + word + ' ' + std::string(after) + '\n';
    } else if (i + 2 == words.size()) {
      roff += ".B " + word + '\n' + std::string(conjunction) + '\n';
    } else {
      roff += ".BR " + word + " ,\n";
    }
  }
  return roff;
}
