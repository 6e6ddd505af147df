// The game's record: a reset starts the switches and counters again and keeps the board.
#include <gtest/gtest.h>

#include <string>

#include "game/switches.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/position_text.h"

namespace {

// Plays one move on a 6 by 6 board, gives the switches, counters and cursor values that differ
// from their reset ones, then resets the game. The position, geometry, record and move stack
// window must come through unchanged, while the rest starts again.
TEST(GameState, ResetClearsTheSwitchesAndKeepsTheBoard) {
  gameVariant = GameVariant{6, 6, 6, 1, NORMAL};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  game.position.color = BLACK;
  listLegalMoves(game.position, game.geometry, game.moveStack);
  ASSERT_GT(game.moveStack.moveCount, 0);
  // A copy, so the move's numbers stay fixed while the move stack is handed to playGameMove; the
  // landing square is from + offset.
  const StackedMove first = game.moveStack.moves[1];
  ASSERT_EQ(playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, first.from,
                         static_cast<int16_t>(first.from + first.offset)),
            0);
  const std::string board = formatPosition(game.position, game.geometry);
  // A base other than the stack's start, so the check after the reset can tell a kept window from
  // a rewound one.
  game.moveStack.openMoveList(5);
  game.twoPlayer = true;
  game.autoPlay = true;
  game.cursorColumn = 4;
  game.computerMoveCount = 9;
  game.computerSeconds = 70;
  game.reset();
  EXPECT_FALSE(game.twoPlayer);
  EXPECT_FALSE(game.autoPlay);
  EXPECT_EQ(game.cursorColumn, 1);
  EXPECT_EQ(game.computerMoveCount, 0);
  EXPECT_EQ(game.computerSeconds, 0);
  EXPECT_EQ(formatPosition(game.position, game.geometry), board);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_EQ(game.geometry.stride, 8);
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  // The move stack's window still points into the game's own stack.
  EXPECT_EQ(game.moveStack.moveListBase(), 5);
  game.moveStack.rewind();
  EXPECT_EQ(game.moveStack.moves, game.moveStack.moveCells);
  // The variant and game are globals shared with other tests, so the default board is put back.
  gameVariant = GameVariant{};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
}

}  // namespace
