// A pixel of the screen turned into the board square under it.
#include <gtest/gtest.h>

#include "display/board_draw.h"
#include "display/video.h"
#include "game/menu.h"
#include "game/switches.h"
#include "rules/board.h"

namespace {

struct Case {
  int16_t x, y, inverted;
  int16_t column, row;   // 0, 0: no square
};

TEST(PointToSquare, VgaEightByEight) {
  gameVariant = GameVariant{};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  display.layout.boardLeft = 1;
  display.layout.boardTop = 18;
  display.layout.squareWidth = 6;
  display.layout.squareHeight = 48;
  const Case cases[] = {
      {10, 20, 1, 8, 8},    // top-left square of the turned board
      {10, 20, 0, 1, 1},
      {2, 5, 0, 1, 1},      // the margin left of and above the board counts as column 1, row 1
      {391, 401, 0, 8, 8},  // the last pixel of the board
      {392, 200, 0, 0, 0},  // right of the board
      {200, 402, 0, 0, 0},  // below it
      {57, 66, 0, 2, 2},
      {57, 66, 1, 7, 7},
  };
  for (const Case& c : cases) {
    display.boardInverted = c.inverted;
    int16_t expected = c.column ? game.geometry.squareIndex(c.column, c.row) : 0;
    EXPECT_EQ(pointToSquare(c.x, c.y), expected) << c.x << "," << c.y << " inverted " << c.inverted;
  }
  display.boardInverted = 1;
}

}  // namespace
