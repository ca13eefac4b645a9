#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Random tests run on fixed seeds; SORTBENCH_SEED=<number> runs them on that
// one seed instead. Every failure names its seed through SeedNote.
std::vector<uint32_t> TestSeeds(std::initializer_list<uint32_t> fixed);
std::string SeedNote(uint32_t seed);
