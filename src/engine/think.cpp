// The think entry: prepares the evaluation and the table, lists the root moves, answers
// at once when there are none or one, and otherwise searches the root.
#include "engine/engine.h"
#include <cstring>
#include "rules/board.h"
#include "rules/moves.h"

namespace {
// The killers a think forgets as it starts; the deeper plies keep theirs from the think before.
constexpr int CLEARED_KILLER_PLIES = 55;
}  // namespace

void Search::prepareThink() {
  searchState.stopIq = 0;
  searchState.timeUp = false;
  searchState.pollCount = 0;
  startThinkClock();
  searchState.alpha = searchState.iterationAlpha = -OPEN_WINDOW;
  searchState.beta = searchState.iterationBeta = OPEN_WINDOW;
  for (int p = 1; p <= CLEARED_KILLER_PLIES; ++p) searchState.bestFrom[p] = 0;
  searchState.abortState = AbortState::NONE;
}

void Search::listRootMoves() {
  if (!position.captureContinues) {
    listLegalMoves(position, geometry, moveStack);
    return;
  }
  // A continuing capture roots at the jumps of the piece that must jump again, as the
  // computer turn lists them.
  findLegalMove(position, geometry, moveStack, position.continuingSquare, -1);
  if (moveStack.captureFound) keepMaximumCaptures(position, geometry, moveStack);
}

void Search::thinkUnobserved(const ThinkRequest& request) {
  engineParams.level = request.level;
  engineParams.iqLevel = request.iq;
  countPieces();
  if (!request.turnBudgetSet) computeTimeBudget(request.movesMade, request.secondsSpent);
  searchState.searchIq = engineParams.iqLevel;
  searchState.abortState = AbortState::NONE;
  searchState.shallowSearch = false;
  searchState.positionCount = 0;
  searchState.nodeCount = 0;
  searchState.maxPly = 0;
  const int16_t continuing = position.captureContinues;
  moveStack.rewind();
  moveStack.cply = 1;
  searchState.iqUsed = 0;
  clearTransTable();
  countPieces();
  buildMaterialTables();
  buildPositionalTables();
  searchState.positionalSum = 0;
  listRootMoves();
  if (moveStack.moveCount == 0) return;
  if (moveStack.moveCount == 1) {
    searchState.bestFrom[1] = moveStack.moves[1].from;
    searchState.bestDir[1] = moveStack.moves[1].offset;
    searchState.bestValue[1] = 0;
    return;
  }
  searchNode();
  position.captureContinues = continuing;
  engineParams.iqLevel = searchState.searchIq;
}

ThinkResult Search::resultOfThink() const {
  ThinkResult result;
  result.moveCount = moveStack.moveCount;
  result.abandoned = searchState.abortState == AbortState::ESCAPE;
  result.positions = searchState.positionCount;
  result.nodes = searchState.nodeCount;
  result.maxPly = searchState.maxPly;
  result.iqReached = engineParams.iqLevel;
  result.iterationIq = searchState.iterationIq;
  result.randomState = randomState;
  std::memcpy(result.bestLine, searchState.bestLine[1], sizeof result.bestLine);
  if (result.moveCount == 0) return result;
  result.from = searchState.bestFrom[1];
  result.offset = searchState.bestDir[1];
  result.value = searchState.bestValue[1];
  return result;
}

void Search::takePosition(const Position& given, const Geometry& board, const GameVariant& variant) {
  position = given;
  geometry = board;
  gameVariant = variant;
}

ThinkResult Search::think(const Position& given, const Geometry& board, const GameVariant& variant,
                          const ThinkRequest& request) {
  takePosition(given, board, variant);
  randomState = request.randomState;
  searchHooks.thinkBegins(*this);
  thinkUnobserved(request);
  searchHooks.thinkEnds(*this);
  return resultOfThink();
}
