/*
 * When SORTBENCH_SEED is set, its decimal value replaces all the fixed seeds; SeedNote spells out
 * that setting for failure messages.
 */
#include "support/random_seed.h"

#include <cstdlib>

std::vector<uint32_t> TestSeeds(std::initializer_list<uint32_t> fixed) {
  if (const char* chosen = std::getenv("SORTBENCH_SEED"))
    return {static_cast<uint32_t>(std::strtoul(chosen, nullptr, 10))};
  return fixed;
}

std::string SeedNote(uint32_t seed) {
  return "seed " + std::to_string(seed) + " (SORTBENCH_SEED=" + std::to_string(seed) + " repeats it)";
}
