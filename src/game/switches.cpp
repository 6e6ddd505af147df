// The game loop's switches: their values at program start; they carry over between games.
#include "game/switches.h"

GameState game;

void resetGameCounters() {
  game.autoPlay = false;
  game.computerMoveCount = 0;
  game.computerSeconds = 0;
}
