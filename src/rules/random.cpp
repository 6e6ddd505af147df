// The game's random generator: a 32-bit linear congruential sequence.
#include "rules/random.h"

uint32_t randomState = 1;

void seedRandom(uint32_t seed) { randomState = seed & 0xFFFF; }   // a 16-bit seed

int16_t drawRandom() {
  randomState = randomState * 22695477u + 1u;
  return int16_t((randomState >> 16) & 0x7FFF);
}
