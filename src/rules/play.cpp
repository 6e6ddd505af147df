// Playing a move on the game board: every move of the user, of the computer and of a
// replayed game passes through here, one step or jump per call.
#include "rules/moves.h"
#include "rules/record.h"

int16_t captureContinues;
int16_t promotedCount;
int16_t continuingSquare;

// The mark of a chain in progress counts only while its piece is still there.
static bool chainInProgress() {
  return continuingSquare > 0 && continuingSquare < BOARD_CELLS &&
         (board[continuingSquare] & color) != 0;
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
  promotedCount = 0;
  int16_t jumped = captureFound;
  int16_t over = static_cast<int16_t>(from + (to - from) / 2);
  if (jumped) board[over] = EMPTY;
  int16_t mover = board[from];
  board[to] = mover;
  board[from] = EMPTY;
  captureContinues = 0;
  if (jumped) {
    // The jumps that may follow, valued on the position after this one.
    buildPieceLists();
    pieceMoves(to);
    if (captureFound == 1) {
      keepMaximumCaptures();
      captureContinues = 1;
    }
  }
  if (promotionRow[to] && (board[to] & 1) == 0) {
    // A man crowned by a jump ends the move there.
    board[to] = static_cast<int16_t>(board[to] | 1);
    promotedCount = 1;
    captureContinues = 0;
  }
  continuingSquare = captureContinues ? to : 0;
  if (played) *played = {from, to, jumped ? over : static_cast<int16_t>(0), mover, jumped != 0, promotedCount != 0};
  if (recordCount >= 0 && recordCount < RECORD_LIMIT) {
    ++recordCount;
    record[recordCount] = recordEntry(from, to);
  }
  return 0;
}
