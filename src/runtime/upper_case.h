#pragma once

#include <cstdint>

// Only a..z have upper-case forms here; the accented letters of code page
// 437 stay as they are.
constexpr uint8_t UpperCaseChar(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }
