#pragma once

#include <cstdint>

// One key as the PC keyboard reports it: a character, or for a key that
// has none (arrows, function keys, Alt with a letter) its scan code. An
// extended key comes whole, so its scan code is never read as a character.
struct Key {
  uint8_t Character = 0;  // 0 for an extended key
  uint8_t Scan = 0;       // an extended key's scan code; 0 for a character

  static constexpr Key Char(uint8_t character) { return {character, 0}; }
  static constexpr Key Extended(uint8_t scan) { return {0, scan}; }

  constexpr bool IsExtended() const { return Character == 0; }
  bool operator==(const Key&) const = default;
};
