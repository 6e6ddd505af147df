// The game's random generator: a 32-bit linear congruential sequence.
#include "rules/random.h"

uint32_t randomState = 1;

void seedRandom(uint32_t& state, uint32_t seed) { state = seed & 0xFFFF; }   // a 16-bit seed

int16_t drawRandom(uint32_t& state) {
  state = state * 22695477u + 1u;
  return int16_t((state >> 16) & 0x7FFF);
}

void seedRandom(uint32_t seed) { seedRandom(randomState, seed); }

int16_t drawRandom() { return drawRandom(randomState); }
