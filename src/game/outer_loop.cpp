// Placeholder until the title screen and the game loop land.
#include "game/outer_loop.h"

void runOuterLoop() {}
