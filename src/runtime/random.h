#pragma once

#include <cstdint>

extern uint32_t RandomState;

// Seeds the generator from one clock reading.
void SeedRandom();

// A value in 0..n-1 with equal chances, 0 for n = 0; n must lie in 0..65535.
uint16_t RandomBelow(int32_t n);
