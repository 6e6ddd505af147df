// Playing a move on the game board: every move of the user, of the computer and of a
// replayed game passes through here, one step or jump per call.
#include "rules/make_move.h"
#include "rules/moves.h"
#include "rules/record.h"


// The mark of a chain in progress counts only while its piece is still there.
static bool chainInProgress() {
  return continuingSquare > 0 && continuingSquare < BOARD_CELLS &&
         (board[continuingSquare] & color) != 0;
}

void listLegalMoves() {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(color);
  if (captureFound) keepMaximumCaptures();
}

int16_t findLegalMove(int16_t from, int16_t to) {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(color);
  // In the middle of a chain only the piece that has just jumped may move.
  if (captureFound == 1 && chainInProgress()) pieceMoves(continuingSquare);
  if (moveCount == 0) return 0;
  if (captureFound == 0) pieceMoves(from);
  else keepMaximumCapturesFrom(from);
  for (uint16_t k = 1; k <= moveCount; ++k) {
    if (brd[k] == from && (to < 0 || dir[k] == to - from)) return static_cast<int16_t>(k);
  }
  return 0;
}

int16_t playGameMove(int16_t from, int16_t to, PlayedMove* played) {
  // A negative to-square is findLegalMove's "any move"; here it would be written to.
  if (to < 0 || findLegalMove(from, to) == 0) return 1;
  const bool jumped = captureFound != 0;
  MoveUndo move{};
  makeMove<false>(color, from, static_cast<int16_t>(to - from), 0, jumped, move);
  // A man crowned, by a step or by a jump, ends the move there.
  promotedCount = move.crowned ? 1 : 0;
  captureContinues = 0;
  if (jumped) {
    buildPieceLists();
    if (move.crowned) {
      moveCount = 0;
      captureFound = 0;
    } else {
      // The jumps that may follow, valued on the position after this one.
      pieceMoves(to);
      if (captureFound == 1) {
        keepMaximumCaptures();
        captureContinues = 1;
      }
    }
  }
  continuingSquare = captureContinues ? to : 0;
  if (played) {
    *played = {from, to, jumped ? move.over : static_cast<int16_t>(0), move.mover, jumped, move.crowned};
  }
  if (recordCount >= 0 && recordCount < RECORD_LIMIT) {
    ++recordCount;
    record[recordCount] = recordEntry(from, to);
  }
  return 0;
}
