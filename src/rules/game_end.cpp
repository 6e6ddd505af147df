// One rule for the game's end, for the game's own game-over check, the record of written
// turns and the PDN result.
#include "rules/game_end.h"

#include "rules/board.h"
#include "rules/moves.h"

namespace {

// Kings of one side on the board.
int16_t countKings(const Position& position, const Geometry& geometry, int16_t king) {
  int16_t kings = 0;
  for (int16_t i = 0; i <= geometry.lastSquare; ++i) kings = static_cast<int16_t>(kings + (position.board[i] == king));
  return kings;
}

}  // namespace

int16_t gameWinner(Position& position, const Geometry& geometry, MoveStack& moveStack, GameMode mode) {
  moveStack.rewind();
  buildPieceLists(position, geometry);
  moveStack.captureFound = 0;
  generateMoves(position, geometry, moveStack, position.color);
  const int16_t whiteKings = countKings(position, geometry, WHITE_KING);
  if (mode == KING_RACE && whiteKings + countKings(position, geometry, BLACK_KING) != 0) return whiteKings != 0 ? WHITE : BLACK;
  if (moveStack.moveCount != 0) return 0;
  return mode == KAMIKAZI ? position.color : opponent(position.color);   // the side that cannot move loses, or wins
}
