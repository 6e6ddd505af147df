// The game's random generator: 32-bit state, state * 22695477 + 1, bits 16 to 30 drawn.
// The functions taking a state act on a caller's generator; the others on the one game's.
#pragma once
#include <cstdint>

extern uint32_t randomState;

void seedRandom(uint32_t& state, uint32_t seed);
int16_t drawRandom(uint32_t& state);

void seedRandom(uint32_t seed);
int16_t drawRandom();
