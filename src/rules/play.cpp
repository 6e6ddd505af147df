// Playing a move on the game board: every move of the user, of the computer and of a
// replayed game passes through here, one step or jump per call.
#include "rules/make_move.h"
#include "rules/moves.h"
#include "rules/record.h"

// The mark of a chain in progress counts only while its piece is still there.
static bool chainInProgress(const Position& position) {
  return position.continuingSquare > 0 && position.continuingSquare < BOARD_CELLS &&
         (position.board[position.continuingSquare] & position.color) != 0;
}

void listLegalMoves(Position& position, const Geometry& geometry, MoveStack& moveStack) {
  moveStack.rewind();
  buildPieceLists(position, geometry);
  moveStack.captureFound = 0;
  generateMoves(position, geometry, moveStack, position.color);
  if (moveStack.captureFound) keepMaximumCaptures(position, geometry, moveStack);
}

int16_t findLegalMove(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t from, int16_t to) {
  moveStack.rewind();
  buildPieceLists(position, geometry);
  moveStack.captureFound = 0;
  generateMoves(position, geometry, moveStack, position.color);
  // In the middle of a chain only the piece that has just jumped may move.
  if (moveStack.captureFound == 1 && chainInProgress(position)) pieceMoves(position, geometry, moveStack, position.continuingSquare);
  if (moveStack.moveCount == 0) return 0;
  if (moveStack.captureFound == 0) pieceMoves(position, geometry, moveStack, from);
  else keepMaximumCapturesFrom(position, geometry, moveStack, from);
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) {
    if (moveStack.moves[k].from == from && (to < 0 || moveStack.moves[k].offset == to - from)) return static_cast<int16_t>(k);
  }
  return 0;
}

int16_t playGameMove(Position& position, const Geometry& geometry, MoveStack& moveStack, GameRecord& gameRecord, int16_t from, int16_t to,
                     PlayedMove* played) {
  // A negative to-square is findLegalMove's "any move"; here it would be written to.
  if (to < 0 || findLegalMove(position, geometry, moveStack, from, to) == 0) return 1;
  const bool jumped = moveStack.captureFound != 0;
  MoveUndo move{};
  makeMove<false>(position, geometry, position.color, from, static_cast<int16_t>(to - from), 0, jumped, move);
  // A man crowned, by a step or by a jump, ends the move there.
  position.promotedCount = move.crowned ? 1 : 0;
  position.captureContinues = 0;
  if (jumped) {
    buildPieceLists(position, geometry);
    if (move.crowned) {
      moveStack.moveCount = 0;
      moveStack.captureFound = 0;
    } else {
      // The jumps that may follow, valued on the position after this one.
      pieceMoves(position, geometry, moveStack, to);
      if (moveStack.captureFound == 1) {
        keepMaximumCaptures(position, geometry, moveStack);
        position.captureContinues = 1;
      }
    }
  }
  position.continuingSquare = position.captureContinues ? to : 0;
  if (played) {
    *played = {from, to, jumped ? move.over : static_cast<int16_t>(0), move.mover, jumped, move.crowned};
  }
  if (gameRecord.recordCount >= 0 && gameRecord.recordCount < RECORD_LIMIT) {
    ++gameRecord.recordCount;
    gameRecord.record[gameRecord.recordCount] = recordEntry(from, to);
  }
  return 0;
}
