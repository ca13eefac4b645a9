#pragma once

#include <array>
#include <optional>

#include "model/method_table.h"

// The methods whose figures the tests work out by hand. Naming them keeps
// those facts true while the table gains methods the facts do not cover.
inline constexpr std::array ClassicMethods = {MethodId::SimpleExchange, MethodId::MinimumSelection, MethodId::Bubble,
                                              MethodId::ImprovedBubble, MethodId::Insertion};

// The method's place among the classic methods; none for any other method.
constexpr std::optional<size_t> ClassicIndex(MethodId method) {
  for (size_t m = 0; m < ClassicMethods.size(); ++m)
    if (ClassicMethods[m] == method) return m;
  return std::nullopt;
}
