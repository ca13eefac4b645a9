/*
 * Splits the text into words at blanks and line ends and fills lines greedily, starting a new line
 * when the word and its blank would overrun the width.
 */
#include "runtime/wrapped_text.h"

#include <utility>

std::vector<std::string> WrappedAtBlanks(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::exchange(line, ""));
    if (line.empty()) {
      // A word wider than the line gives off whole width-sized pieces: with width 4, "abcdefghij"
      // yields "abcd" and "efgh", and the line goes on from "ij".
      for (; word.size() > width; word.remove_prefix(width)) lines.emplace_back(word.substr(0, width));
    } else {
      line += ' ';
    }
    line += word;
    if (end < text.size() && text[end] == '\n') lines.push_back(std::exchange(line, ""));
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
