#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "model/element_array.h"
#include "model/method_table.h"

using PlainArray = std::array<int16_t, MaxArraySize + 1>;  // positions 1..MaxArraySize

// The yardstick: each method as a plain loop over a plain array, with no
// range check and no watch. Kept apart from the program's own kernels on
// purpose: sharing their code would measure nothing. A method without a
// loop here is left out of the yardstick's tables.
extern const std::map<MethodId, void (*)(PlainArray&, int)> PlainSorts;
