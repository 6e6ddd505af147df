// The position line of the script runner's `board` command.
#include <gtest/gtest.h>
#include <string>
#include "game/board_line.h"
#include "rules/board.h"
#include "rules/shared_records.h"

namespace {

TEST(BoardLine, ShowsVariantPiecesSideAndRecord) {
  gameVariant = GameVariant{};
  setupBoard(gameVariant, position, geometry, gameRecord);
  EXPECT_EQ(boardLineText(), "board 8 8 1 " + std::string(12, 'b') + std::string(8, '.') + std::string(12, 'w') +
                                     " white 0");
  position.board[geometry.numberToSquare[1]] = WHITE_KING;
  position.board[geometry.numberToSquare[32]] = EMPTY;
  position.color = BLACK;
  std::string line = boardLineText();
  EXPECT_EQ(line.substr(12, 2), "Wb");
  EXPECT_EQ(line.substr(12 + 31, 8), ". black ");
}

}  // namespace
