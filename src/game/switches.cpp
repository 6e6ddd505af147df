// The game loop's switches: their values at program start; they carry over between games.
#include "game/switches.h"

GameSwitches gameSwitches;

void resetGameCounters() {
  autoPlay = false;
  computerMoveCount = 0;
  computerSeconds = 0;
}
