// The position line of the script runner's `board` command.
#include <gtest/gtest.h>
#include <string>
#include "game/board_line.h"
#include "rules/board.h"
#include "game/switches.h"

namespace {

// Checks the full line for a freshly set up board, then changes two squares and the side directly
// and checks only the parts of the line these affect.
TEST(BoardLine, ShowsVariantPiecesSideAndRecord) {
  gameVariant = GameVariant{};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  EXPECT_EQ(boardLineText(), "board 8 8 1 " + std::string(12, 'b') + std::string(8, '.') + std::string(12, 'w') +
                                     " white 0");
  game.position.board[game.geometry.numberToSquare[1]] = WHITE_KING;
  game.position.board[game.geometry.numberToSquare[32]] = EMPTY;
  game.position.color = BLACK;
  std::string line = boardLineText();
  // The prefix "board 8 8 1 " takes 12 characters, so square n stands at index 11 + n: square 1 at
  // 12, square 32 at 43.
  EXPECT_EQ(line.substr(12, 2), "Wb");
  EXPECT_EQ(line.substr(12 + 31, 8), ". black ");
}

}  // namespace
