#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "model/step_record.h"

// A task sheet for a method's run: the text, the starting array and the
// trace's rows with the array and the counts left blank after the start,
// a line of underscores each; then, after a form feed, the answer key with
// them filled in, in the same columns. Its lines keep to 80 columns while
// the values do, on a few elements of one or two digits.
void WriteWorksheet(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, std::ostream& out);
