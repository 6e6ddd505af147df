// The engine settings with their defaults, and the evaluation noise drawn at start-up.
#include "engine/params.h"
#include "rules/random.h"

int16_t evalNoise[EVAL_NOISE_SIZE];

// Continues the sequence seeded with 1 by fillKeyTables, so the noise is the same in
// every run: the product of two draws below O, with a random sign.
void buildEvalNoise(int16_t offset) {
  const int16_t a = offset;
  if (a <= 0) {   // no noise asked for
    for (int16_t& x : evalNoise) x = 0;
    return;
  }
  for (int i = 0; i < EVAL_NOISE_SIZE; ++i) {
    int16_t x = static_cast<int16_t>(drawRandom() % a);
    x = static_cast<int16_t>(x * (drawRandom() % a));
    if (drawRandom() & 1) x = static_cast<int16_t>(-x);
    evalNoise[i] = x;
  }
}
