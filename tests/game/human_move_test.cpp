// Human move entry from a set position: the direction key picks the jump, and a key that
// points off the board still shows the attempted move before it is refused.
#include <gtest/gtest.h>

#include <string>

#include "display/board_draw.h"
#include "display/video.h"
#include "game/human_move.h"
#include "game/shown_move.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "rules/board.h"
#include "rules/record.h"

namespace {

// A white man on row 1 between two black men it can jump either way, on the turned
// board (row 1 at the bottom of the screen), with the cursor on the white man.
void whiteManWithTwoJumps() {
  headlessReset();
  gameVariant = GameVariant{};
  display.displayKind = DISPLAY_VGA;
  initGraphicsScreen();
  selectSpriteSet(0);
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  for (int16_t i = 0; i <= game.geometry.lastSquare; ++i)
    if (game.position.board[i] != OFFBOARD) game.position.board[i] = EMPTY;
  game.position.board[game.geometry.squareIndex(3, 1)] = WHITE_MAN;
  game.position.board[game.geometry.squareIndex(2, 2)] = BLACK_MAN;
  game.position.board[game.geometry.squareIndex(4, 2)] = BLACK_MAN;
  game.position.color = WHITE;
  display.boardInverted = 1;
  game.cursorColumn = 3;
  game.cursorRow = 1;
}

std::string number(int16_t column, int16_t row) {
  return std::to_string(game.geometry.squareNumber[game.geometry.squareIndex(column, row)]);
}

struct Case {
  char key;
  int16_t played;           // what enterHumanMove returns
  int16_t landColumn;       // where the man lands; 0 when nothing is played
  const char* to;           // the second number of the move text; "0" off the board
};

TEST(EnterHumanMove, DirectionKeysOnTheTurnedBoard) {
  // On the turned board 7 and 9 point up the screen, toward row 3: the two jumps.
  // 1 and 3 point down, past row 1: nothing is played, but the attempt is shown.
  const Case cases[] = {
      {'7', 1, 5, nullptr}, {'9', 1, 1, nullptr}, {'1', 0, 0, "0"}, {'3', 0, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key);
    whiteManWithTwoJumps();
    const std::string from = number(3, 1);
    headlessQueueKey(c.key);
    EXPECT_EQ(enterHumanMove(), c.played);
    EXPECT_EQ(headlessQueuedKeys(), 0);
    if (c.played) {
      EXPECT_EQ(game.position.board[game.geometry.squareIndex(c.landColumn, 3)], WHITE_MAN);
      EXPECT_EQ(game.position.board[game.geometry.squareIndex(3, 1)], EMPTY);
      const std::string text = "Move:" + from + "-" + number(c.landColumn, 3);
      EXPECT_TRUE(headlessGridContains(text.c_str())) << headlessGridText();
    } else {
      EXPECT_EQ(game.position.board[game.geometry.squareIndex(3, 1)], WHITE_MAN);
      EXPECT_EQ(game.position.board[game.geometry.squareIndex(2, 2)], BLACK_MAN);
      EXPECT_EQ(game.position.board[game.geometry.squareIndex(4, 2)], BLACK_MAN);
      const std::string text = "Move:" + from + "-" + c.to;
      EXPECT_TRUE(headlessGridContains(text.c_str())) << headlessGridText();
    }
  }
}

// A shown move is played on the game's own records: the board, the record, the chain.
TEST(PlayShownMove, PlaysOnTheGamesRecords) {
  for (const MoveShow show : {MoveShow::NONE, MoveShow::ANIMATED, MoveShow::REDRAWN}) {
    whiteManWithTwoJumps();
    game.gameRecord.recordCount = 0;
    const int16_t from = game.geometry.squareIndex(3, 1), to = game.geometry.squareIndex(5, 3);
    EXPECT_EQ(playShownMove(from, game.geometry.squareIndex(3, 3), show), 1) << "not a move";
    ASSERT_EQ(playShownMove(from, to, show), 0);
    EXPECT_EQ(game.position.board[from], EMPTY);
    EXPECT_EQ(game.position.board[game.geometry.squareIndex(4, 2)], EMPTY);
    EXPECT_EQ(game.position.board[to], WHITE_MAN);
    EXPECT_EQ(game.position.captureContinues, 0);
    ASSERT_EQ(game.gameRecord.recordCount, 1);
    EXPECT_EQ(game.gameRecord.record[1], recordEntry(from, to));
  }
}

}  // namespace
