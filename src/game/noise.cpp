/*
 * Plays a noise burst, advancing the random generator by NOISE_TONES draws.
 */
#include "game/noise.h"
#include "platform/sound.h"
#include "rules/random.h"

void makeNoise() {
  int16_t draws[NOISE_TONES];
  for (int16_t& draw : draws) draw = drawRandom();
  noiseSound(draws);
}
