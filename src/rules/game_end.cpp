// One rule for the game's end, for the game's own game-over check, the record of written
// turns and the PDN result.
#include "rules/game_end.h"

#include "rules/board.h"
#include "rules/moves.h"

namespace {

// Kings of one side on the board.
int16_t countKings(int16_t king) {
  int16_t kings = 0;
  for (int16_t i = 0; i <= lastSquare; ++i) kings = static_cast<int16_t>(kings + (board[i] == king));
  return kings;
}

}  // namespace

int16_t gameWinner(int16_t mode) {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(color);
  const int16_t whiteKings = countKings(WHITE_KING);
  if (mode == KING_RACE && whiteKings + countKings(BLACK_KING) != 0) return whiteKings != 0 ? WHITE : BLACK;
  if (moveCount != 0) return 0;
  return mode == KAMIKAZI ? color : opponent(color);   // the side that cannot move loses, or wins
}
