/*
 * The fills' help texts, which the rows of Fills point at, and FillFromSeed.
 */
#include "model/fill_table.h"

constinit const HelpText AscendingHelp = Help({
    "Véletlen kezdőérték 0 és N-1 között, utána",
    "minden elem 0-val, 1-gyel vagy 2-vel nagyobb",
    "az előzőnél: nem csökkenő sorozat.",
});

constinit const HelpText DescendingHelp = Help({
    "Véletlen kezdőérték 0 és N-1 között, utána",
    "minden elem 0-val, 1-gyel vagy 2-vel kisebb",
    "az előzőnél: nem növekvő sorozat.",
});

constinit const HelpText IdenticalHelp = Help({
    "Egyetlen véletlen érték 0 és N-1 között,",
    "minden helyen ugyanaz.",
});

constinit const HelpText RandomHelp = Help({
    "Minden helyen egymástól független véletlen",
    "érték 0 és N-1 között.",
});

// "N/10 rounded down" matches the integer division n / 10 in NearlySortedRule.
constinit const HelpText NearlySortedHelp = Help({
    "Mint a növekedő föltöltés, utána N/10",
    "(lefelé kerekítve) csere két véletlen,",
    "különböző hely között.",
});

void FillFromSeed(const FillEntry& fill, ElementArray& a, int n, uint32_t seed) {
  // The generator is built fresh for each call, so one fill's draws never shift another's.
  RandomGenerator random{seed};
  fill.Rule(a, n, random);
}
