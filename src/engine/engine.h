// The engine's chief header: what the computer turn calls to choose a move, and what
// the think leaves behind for it.
//
//   countPieces(); computeTimeBudget(n, s);   budget from level and the game's accounting
//   prepareThink();                           the think's starting state (each jump)
//   think();                                  for color to move on board
//
// Results: moveCount (0: no legal move), bestFrom[1] and bestDir[1] (the move; bestFrom[1]
// is -1 after ESC), bestValue[1], positionCount, maxPly, abortState (ESCAPE: nothing
// chosen), and engineParams.iqLevel set to the depth the think last worked at. The board,
// piece lists, pieceCount and color are as before the think.
#pragma once
#include <cstdint>
#include "engine/evaluate.h"
#include "engine/params.h"
#include "engine/search.h"
#include "engine/time_budget.h"
#include "engine/transtable.h"


// The state the computer turn sets before every think (and before its book lookup).
void prepareThink();
void think();
