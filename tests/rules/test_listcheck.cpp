// Checked piece-list look-ups: a mismatch ends the run with its line.
#include <gtest/gtest.h>

#include "display/video.h"
#include "platform/headless/headless.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

TEST(ListPos, FindsEntriesFromTheKindsStart) {
  emptyBoard(8, 8, 1, WHITE);
  put(5, 5, WHITE_KING);
  put(3, 3, WHITE_MAN);
  put(2, 2, WHITE_MAN);
  put(6, 6, BLACK_KING);
  buildPieceLists(board.position, board.geometry);
  EXPECT_EQ(listPosWhite(board.position, at(5, 5), WHITE_KING), 0);
  EXPECT_EQ(listPosWhite(board.position, at(2, 2), WHITE_MAN), 2);
  // A man looked up as a king is found: kings start at 0.
  EXPECT_EQ(listPosWhite(board.position, at(3, 3), WHITE_KING), 1);
  // Without men the man look-up starts at the terminator, which holds square 0.
  EXPECT_EQ(listPosBlack(board.position, 0, BLACK_MAN), 1);
  // A captured piece's hole is found like any square.
  board.position.whiteList.squares[1] = 0;
  EXPECT_EQ(listPosWhite(board.position, 0, WHITE_MAN), 1);
}

using ListPosDeathTest = testing::Test;

TEST(ListPosDeathTest, AMissingPieceStopsTheRunWithItsLine) {
  EXPECT_EXIT(
      {
        headlessReset();
        headlessQueueText("  ");
        useVariant(8, 8, 12, 1);
        buildPieceLists(board.position, board.geometry);
        put(4, 4, WHITE_MAN);   // on the board, not in the list
        pieceMoves(board.position, board.geometry, board.moveStack, 44);
      },
      testing::ExitedWithCode(3), "^W!44,4,1\n$");
  // A king looked up as a man is searched for only among the men.
  EXPECT_EXIT(
      {
        headlessReset();
        headlessQueueText("  ");
        emptyBoard(8, 8, 1, BLACK);
        put(5, 5, BLACK_KING);
        put(7, 7, BLACK_MAN);
        buildPieceLists(board.position, board.geometry);
        board.position.listCheckTag = 0;
        listPosBlack(board.position, at(5, 5), BLACK_MAN);
      },
      testing::ExitedWithCode(3), "^B!55,2,0\n$");
  // Without a key to come the dump's waits end the run at once, with the same line.
  EXPECT_EXIT(
      {
        headlessReset();
        useVariant(8, 8, 12, 1);
        buildPieceLists(board.position, board.geometry);
        put(4, 4, WHITE_MAN);
        pieceMoves(board.position, board.geometry, board.moveStack, 44);
      },
      testing::ExitedWithCode(3), "^W!44,4,1\n$");
}

}  // namespace
