#pragma once

#include <bitset>
#include <cstdint>

// A set over the 256 byte values.
class ByteSet {
 public:
  void Add(uint8_t member) { members_.set(member); }
  bool Contains(uint8_t member) const { return members_.test(member); }

 private:
  std::bitset<256> members_;
};
