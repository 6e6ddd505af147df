// The piece-list dump the game shows before an internal failure ends the run.
#include <gtest/gtest.h>
#include <string>

#include "display/video.h"
#include "game/diagnostics.h"
#include "platform/headless/headless.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "game/switches.h"

namespace {

// The game's board at the standard start, emptied when asked, white to move.
void gameBoard(bool empty) {
  // The tests share one global game, so its parts are cleared first and nothing from an earlier
  // test reaches the new board.
  game.position.reset();
  game.geometry.reset();
  game.moveStack.reset();
  game.gameRecord.reset();
  gameVariant = GameVariant{};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  game.moveStack.cply = 0;
  // Only numbered squares are emptied, so the OFFBOARD border stays; when empty is false the loop
  // ends before its first pass.
  for (int16_t n = 1; empty && n <= game.geometry.playableCount; ++n) game.position.board[game.geometry.numberToSquare[n]] = EMPTY;
  game.position.color = WHITE;
}

void put(int16_t row, int16_t column, int16_t code) { game.position.board[game.geometry.squareIndex(column, row)] = code; }

using DumpDeathTest = testing::Test;

TEST(DumpDeathTest, ABadEntryMetWhileDumpingEndsTheRun) {
  // The block runs in a child process, so the spoilt list never reaches other tests. The pattern
  // is matched against stderr, where 55 is the king's cell: row 5 * 10 + column 5.
  EXPECT_EXIT(
      {
        headlessReset();
        headlessQueueText("      ");
        gameBoard(true);
        put(5, 5, WHITE_KING);
        put(3, 3, WHITE_MAN);
        buildPieceLists(game.position, game.geometry);
        game.position.whiteList.kinds[0] = WHITE_MAN;   // a king's entry that claims to be a man
        dumpPieceLists();
      },
      testing::ExitedWithCode(3), "^W!55,4,");
}

TEST(DumpPieceLists, StandardStartShowsEveryEntryAndTheSearchState) {
  headlessReset();
  setTextMode();
  headlessQueueText("  ");
  gameBoard(false);
  buildPieceLists(game.position, game.geometry);
  // The four values differ from each other, so two fields printed in the wrong order would fail
  // the last check.
  game.moveStack.cmove = 3;
  game.moveStack.cply = 2;
  game.moveStack.xindex = 7;
  game.moveStack.xbrd = 35;
  dumpPieceLists();
  EXPECT_EQ(headlessQueuedKeys(), 0);
  std::string grid = headlessGridText();
  // Entries follow the square numbers upward, white from 21 and black from 1. White's entry 0 is
  // therefore number 21, which is cell 37.
  for (int16_t i = 0; i < 12; ++i) {
    std::string white = "  W:" + std::to_string(i) + "," + std::to_string(game.geometry.numberToSquare[21 + i]) +
                        ",4," + std::to_string(i);
    std::string black = "  B:" + std::to_string(i) + "," + std::to_string(game.geometry.numberToSquare[1 + i]) +
                        ",2," + std::to_string(i);
    EXPECT_NE(grid.find(white), std::string::npos) << white;
    EXPECT_NE(grid.find(black), std::string::npos) << black;
  }
  // Twelve men fill entries 0 to 11, so a 12 would be read past the list.
  EXPECT_EQ(grid.find("  W:12"), std::string::npos);
  EXPECT_NE(grid.find("  W:0,37,4,0       "), std::string::npos);   // fields of 20
  EXPECT_NE(grid.find("Cmove 3,color 4, Cply 2, Xindex 7, Xbrd 35"), std::string::npos);
}

}  // namespace
