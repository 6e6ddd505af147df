// The think entry: prepares the evaluation and the table, lists the root moves, answers
// at once when there are none or one, and otherwise searches the root.
#include "engine/engine.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/shared_records.h"

void prepareThink() {
  stopIq = 0;
  timeUp = false;
  pollCount = 0;
  startThinkClock();
  alpha = iterationAlpha = -OPEN_WINDOW;
  beta = iterationBeta = OPEN_WINDOW;
  for (int p = 1; p <= 55; ++p) bestFrom[p] = 0;
  abortState = AbortState::NONE;
}

void think() {
  searchIq = engineParams.iqLevel;
  abortState = AbortState::NONE;
  shallowSearch = false;
  positionCount = 0;
  nodeCount = 0;
  maxPly = 0;
  const int16_t continuing = position.captureContinues;
  moveStack.rewind();
  moveStack.cply = 1;
  iqUsed = 0;
  clearTransTable();
  countPieces();
  buildMaterialTables();
  buildPositionalTables();
  positionalSum = 0;
  if (!continuing) {
    listLegalMoves(position, geometry, moveStack);
  } else if (moveStack.captureFound) {
    // A continuing capture roots at the jumps the game left at the bottom of the stack.
    keepMaximumCaptures(position, geometry, moveStack);
  }
  if (moveStack.moveCount == 0) return;
  if (moveStack.moveCount == 1) {
    bestFrom[1] = moveStack.moves[1].from;
    bestDir[1] = moveStack.moves[1].offset;
    bestValue[1] = 0;
    return;
  }
  searchNode();
  position.captureContinues = continuing;
  engineParams.iqLevel = searchIq;
}
