// The noise burst of a refused command or a broken record, pitched by the game's random
// generator.
#pragma once

void makeNoise();
