#pragma once

#include <ostream>

#include "model/method_table.h"

// A method in a test's message: its command-line token.
inline std::ostream& operator<<(std::ostream& out, MethodId method) { return out << MethodOf(method).Token; }
