// The game loop's switches: their values at program start; they carry over between games.
#include "game/switches.h"

int16_t twoPlayer = 0;
int16_t autoPlay = 0;
int16_t cursorOn = 1;
int16_t bestLineOn = 0;
int16_t cursorColumn = 1;
int16_t cursorRow = 1;
int16_t computerMoveCount = 0;
int32_t computerSeconds = 0;

void resetGameCounters() {
  autoPlay = 0;
  computerMoveCount = 0;
  computerSeconds = 0;
}
