// Playing a move on the game board and showing it.
#pragma once
#include <cstdint>
#include "rules/moves.h"

enum class MoveShow : int16_t {
  NONE,       // the board changes, the screen does not
  ANIMATED,   // the piece blinks across with tones when the sound is on, then a redraw
  REDRAWN,    // the squares are redrawn at once
};

// playGameMove, then the squares it changed drawn as show asks: 1 if illegal, else 0.
int16_t playShownMove(int16_t from, int16_t to, MoveShow show);
// The squares a move played on the game board changed, drawn as show asks.
void showPlayedMove(const PlayedMove& played, MoveShow show);
