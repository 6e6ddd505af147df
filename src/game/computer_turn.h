// The computer's move for the side to move: from the opening book or a think, played jump
// by jump, with its statistics on the status panel.
#pragma once
#include <cstdint>
#include "game/switches.h"

// Plays one whole move for `color`, or none when the game is over. `color` is left as it
// was, except after ESC: then the turn is passed once here, so that the caller's usual pass
// gives the move back to the same side.
void computerTurn();
// The best-line switch on the bottom text row.
void showBestLineState();
