#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "model/step_record.h"

// A task sheet for a method's run: the text, the starting array and the
// trace's rows with what the pupils are to find left blank after the
// start, a line of underscores each: the comparison's outcome (the pair
// stays, "A[1] __ A[2]"), the exchange, the array and the counts; then,
// after a form feed, the answer key with them filled in, in the same rows.
// A full sheet gives the comparisons and exchanges and leaves only the
// array and the counts blank. Its lines keep to 80 columns while the
// values do, on a few elements of one or two digits.
void WriteWorksheet(const StepRecord& record, std::optional<uint32_t> seed, bool utf8, bool full, std::ostream& out);
