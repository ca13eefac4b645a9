/*
 * Turns option values into numbers and lists of sizes, and words the messages for a wrong value.
 * SizeList checks each comma-separated item with WholeNumber, and SizesExpected chooses its
 * message by whether the text holds a comma.
 */
#include "cli/option_values.h"

#include <algorithm>

#include "model/element_array.h"
#include "runtime/number_reader.h"

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<int64_t> WholeNumber(std::string_view text, int64_t low, int64_t high) {
  // Checking the first character refuses an empty value or a leading sign before ReadWholeNumber
  // sees the text.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const WordNumber read = ReadWholeNumber(text, low, high);
  if (read.Fit != NumberFit::Inside) return std::nullopt;
  return read.Value;
}

std::string NumberExpected(std::string_view optionName, int64_t low, int64_t high, std::string_view given) {
  return std::string(optionName) + " takes a whole number from " + std::to_string(low) + " to " +
         std::to_string(high) + ", not " + Quoted(given);
}

std::optional<std::vector<int>> SizeList(std::string_view text) {
  std::vector<int> sizes;
  size_t start = 0;
  for (;;) {
    // find gives npos past the last item, and min clamps it to the end: "100,200" reads 100, then
    // 200. An empty item, as in "100,", fails in WholeNumber.
    const size_t comma = std::min(text.find(',', start), text.size());
    const auto size = WholeNumber(text.substr(start, comma - start), MinArraySize, MaxArraySize);
    if (!size) return std::nullopt;
    sizes.push_back(static_cast<int>(*size));
    if (comma == text.size()) return sizes;
    start = comma + 1;
  }
}

std::string SizesExpected(std::string_view given) {
  if (given.find(',') == std::string_view::npos) return NumberExpected("--size", MinArraySize, MaxArraySize, given);
  return "--size takes whole numbers from " + std::to_string(MinArraySize) + " to " + std::to_string(MaxArraySize) +
         " separated by commas, not " + Quoted(given);
}
