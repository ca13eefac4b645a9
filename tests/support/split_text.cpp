/*
 * Cuts text into parts with std::getline; an empty text gives no parts at all.
 */
#include "support/split_text.h"

#include <sstream>

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}
