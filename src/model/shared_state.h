#pragma once

#include <cstdint>
#include <string_view>

#include "model/element_array.h"

extern int32_t StartTime;
extern int32_t StopTime;
extern int32_t ElapsedTime;
extern ElementArray Pattern;  // as the last fill produced it
extern ElementArray Working;  // the copy that is listed
extern int16_t ArraySize;

// Which fill made Pattern: the heading of its page and the size it filled;
// an empty heading before any fill.
struct PatternOrigin {
  std::string_view Heading;
  int16_t Size = 0;
};
extern PatternOrigin PatternFill;

// All of Pattern into Working, all 1000 positions whatever ArraySize is.
void CopyPatternToWorking();

// Every shared value back to zero, as at program start.
void ResetSharedState();
