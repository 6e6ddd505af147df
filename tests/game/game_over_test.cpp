// The result of a game in each mode: who cannot move, and in KING_RACE who crowned first.
#include <gtest/gtest.h>

#include "game/game_over.h"
#include "game/switches.h"
#include "rules/board.h"

namespace {

struct Piece {
  int16_t column, row, code;
};

// An 8 by 8 board holding only the given pieces.
void placePieces(std::initializer_list<Piece> pieces, Side side, GameMode mode) {
  gameVariant = GameVariant{};
  gameVariant.mode = mode;
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  for (int16_t i = 0; i <= game.geometry.lastSquare; ++i)
    if (game.position.board[i] != OFFBOARD) game.position.board[i] = EMPTY;
  for (const Piece& p : pieces) game.position.board[game.geometry.squareIndex(p.column, p.row)] = p.code;
  game.position.color = side;
}

// A white man on row 7 hemmed in by a black man it cannot jump (the square behind is
// off the board), plus a black man that can still move.
const std::initializer_list<Piece> WHITE_BLOCKED = {
    {1, 7, WHITE_MAN}, {2, 8, BLACK_MAN}, {6, 6, BLACK_MAN}};
// A black man on row 2 between two white men on row 1, plus a white man that can move.
const std::initializer_list<Piece> BLACK_BLOCKED = {
    {2, 2, BLACK_MAN}, {1, 1, WHITE_MAN}, {3, 1, WHITE_MAN}, {5, 3, WHITE_MAN}};

struct Case {
  const char* name;
  std::initializer_list<Piece> pieces;
  Side side;
  GameMode mode;
  int16_t expected;   // 0 running, 2 WHITE won, 1 BLACK won
};

TEST(CheckGameOver, ResultByModeAndPosition) {
  const Case cases[] = {
      {"normal, white has no pieces", {{4, 6, BLACK_MAN}}, WHITE, NORMAL, 1},
      {"normal, white blocked", WHITE_BLOCKED, WHITE, NORMAL, 1},
      {"kamikazi, white blocked wins", WHITE_BLOCKED, WHITE, KAMIKAZI, 2},
      {"kamikazi, black blocked wins", BLACK_BLOCKED, BLACK, KAMIKAZI, 1},
      {"normal, black blocked", BLACK_BLOCKED, BLACK, NORMAL, 2},
      {"normal, both can move", {{3, 3, WHITE_MAN}, {6, 6, BLACK_MAN}}, WHITE, NORMAL, 0},
      {"king race, a black king, white to move",
       {{3, 3, WHITE_MAN}, {6, 6, BLACK_MAN}, {4, 4, BLACK_KING}}, WHITE, KING_RACE, 1},
      {"king race, kings of both sides",
       {{2, 2, WHITE_KING}, {6, 6, BLACK_MAN}, {4, 4, BLACK_KING}}, BLACK, KING_RACE, 2},
      {"king race, no king, white blocked", WHITE_BLOCKED, WHITE, KING_RACE, 1},
      {"king race, no king, both can move", {{3, 3, WHITE_MAN}, {6, 6, BLACK_MAN}}, WHITE,
       KING_RACE, 0},
      {"normal, a king does not end the game",
       {{3, 3, WHITE_MAN}, {4, 4, BLACK_KING}, {8, 8, BLACK_MAN}}, WHITE, NORMAL, 0},
  };
  for (const Case& c : cases) {
    placePieces(c.pieces, c.side, c.mode);
    game.autoPlay = true;
    EXPECT_EQ(checkGameOver(), c.expected) << c.name;
    // Automatic play stops exactly when a result is announced.
    EXPECT_EQ(game.autoPlay, c.expected == 0) << c.name;
  }
  gameVariant = GameVariant{};
}

}  // namespace
