// The position line of the script runner's `board` command.
#include <gtest/gtest.h>
#include <string>
#include "game/board_line.h"
#include "rules/board.h"

namespace {

// Checks boardLineText on a new game's board, then after two squares and the side to move are
// changed.
TEST(BoardLine, ShowsVariantPiecesSideAndRecord) {
  gameVariant = GameVariant{};
  setupBoard();
  EXPECT_EQ(boardLineText(), "board 8 8 1 " + std::string(12, 'b') + std::string(8, '.') + std::string(12, 'w') +
                                     " white 0");
  board[numberToSquare[1]] = WHITE_KING;
  board[numberToSquare[32]] = EMPTY;
  color = BLACK;
  std::string line = boardLineText();
  // The prefix "board 8 8 1 " takes 12 characters, so square 1 sits at offset 12 and square 32 at
  // 43.
  EXPECT_EQ(line.substr(12, 2), "Wb");
  EXPECT_EQ(line.substr(12 + 31, 8), ". black ");
}

}  // namespace
