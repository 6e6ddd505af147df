// The engine's chief header: what the computer turn calls to choose a move, and what
// the think leaves behind for it.
//
//   prepareThink();                           the think's starting state (each jump)
//   ThinkResult r = think(position, request);  for the side to move in position
//
// The think takes its level, depth and the game's time accounting from the request and
// hands back what it chose; engineParams.iqLevel is left at the depth it last worked at,
// where the next think of the game starts. The board, piece lists, pieceCount and color
// are as before the think.
#pragma once
#include <cstdint>
#include "engine/evaluate.h"
#include "engine/params.h"
#include "engine/search.h"
#include "engine/time_budget.h"
#include "engine/transtable.h"


// The state the computer turn sets before every think (and before its book lookup).
void prepareThink();

// What one think is asked: its level (seconds a move, 0 for no time control), the depth
// it starts at, and the game's accounting that sets the move's time budget.
struct ThinkRequest {
  int32_t level = 0;
  int16_t iq = 0;
  int16_t movesMade = 0;      // the computer's moves so far this game
  int32_t secondsSpent = 0;   // the seconds they took
  // The caller has worked out the move's budget (computeTimeBudget) for this turn: every
  // jump of a capture thinks within the budget and the table's probe margin of the turn's
  // start, which the think then leaves as they are.
  bool turnBudgetSet = false;
};

// What one think chose. `from` and `offset` are the move as the game plays it (to is
// from + offset); from is -1 after ESC, and nothing is chosen when moveCount is 0.
struct ThinkResult {
  int16_t moveCount = 0;      // legal moves at the root
  int16_t from = 0;
  int16_t offset = 0;
  int16_t value = 0;
  uint16_t bestLine[BEST_LINE_SIZE] = {};   // from ply 1, each to * 256 + from, 0 ends it
  int32_t positions = 0;      // evaluated positions
  int64_t nodes = 0;          // nodes entered
  uint16_t maxPly = 0;        // deepest ply evaluated
  int16_t iqReached = 0;      // the depth it last worked at: the request's when it searched nothing
  int16_t iterationIq = 0;    // a timed think's latest iteration, as the panel shows it
  bool abandoned = false;     // ESC: nothing chosen
};

// Searches `position` (the game's, or a copy put in its place) as `request` asks.
ThinkResult think(const Position& position, const ThinkRequest& request);
