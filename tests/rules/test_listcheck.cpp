// Checked piece-list look-ups and the dump that ends the run on a mismatch.
#include <gtest/gtest.h>

#include "display/video.h"
#include "platform/headless/headless.h"
#include "rules_fixture.h"

using namespace rulestest;

namespace {

TEST(ListPos, FindsEntriesFromTheKindsStart) {
  emptyBoard(8, 8, 1, WHITE);
  put(5, 5, WHITE_KING);
  put(3, 3, WHITE_MAN);
  put(2, 2, WHITE_MAN);
  put(6, 6, BLACK_KING);
  buildPieceLists();
  EXPECT_EQ(listPosWhite(at(5, 5), WHITE_KING), 0);
  EXPECT_EQ(listPosWhite(at(2, 2), WHITE_MAN), 2);
  // A man looked up as a king is found: kings start at 0.
  EXPECT_EQ(listPosWhite(at(3, 3), WHITE_KING), 1);
  // Without men the man look-up starts at the terminator, which holds square 0.
  EXPECT_EQ(listPosBlack(0, BLACK_MAN), 1);
  // A captured piece's hole is found like any square.
  whiteList.squares[1] = 0;
  EXPECT_EQ(listPosWhite(0, WHITE_MAN), 1);
}

using ListPosDeathTest = testing::Test;

TEST(ListPosDeathTest, AMissingPieceStopsTheRunWithItsLine) {
  EXPECT_EXIT(
      {
        headlessReset();
        headlessQueueText("  ");
        useVariant(8, 8, 12, 1);
        buildPieceLists();
        put(4, 4, WHITE_MAN);   // on the board, not in the list
        pieceMoves(44);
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
        buildPieceLists();
        listCheckTag = 0;
        listPosBlack(at(5, 5), BLACK_MAN);
      },
      testing::ExitedWithCode(3), "^B!55,2,0\n$");
  // Without a key to come the dump's waits end the run at once, with the same line.
  EXPECT_EXIT(
      {
        headlessReset();
        useVariant(8, 8, 12, 1);
        buildPieceLists();
        put(4, 4, WHITE_MAN);
        pieceMoves(44);
      },
      testing::ExitedWithCode(3), "^W!44,4,1\n$");
}

TEST(ListPosDeathTest, ABadEntryMetWhileDumpingEndsTheRun) {
  EXPECT_EXIT(
      {
        headlessReset();
        headlessQueueText("      ");
        emptyBoard(8, 8, 1, WHITE);
        put(5, 5, WHITE_KING);
        put(3, 3, WHITE_MAN);
        buildPieceLists();
        whiteList.kinds[0] = WHITE_MAN;   // a king's entry that claims to be a man
        dumpPieceLists();
      },
      testing::ExitedWithCode(3), "^W!55,4,");
}

TEST(DumpPieceLists, StandardStartShowsEveryEntryAndTheSearchState) {
  headlessReset();
  setTextMode();
  headlessQueueText("  ");
  useVariant(8, 8, 12, 1);
  buildPieceLists();
  cmove = 3;
  cply = 2;
  xindex = 7;
  xbrd = 35;
  dumpPieceLists();
  EXPECT_EQ(headlessQueuedKeys(), 0);
  std::string grid = headlessGridText();
  for (int16_t i = 0; i < 12; ++i) {
    std::string white = "  W:" + std::to_string(i) + "," + std::to_string(numberToSquare[21 + i]) +
                        ",4," + std::to_string(i);
    std::string black = "  B:" + std::to_string(i) + "," + std::to_string(numberToSquare[1 + i]) +
                        ",2," + std::to_string(i);
    EXPECT_NE(grid.find(white), std::string::npos) << white;
    EXPECT_NE(grid.find(black), std::string::npos) << black;
  }
  EXPECT_EQ(grid.find("  W:12"), std::string::npos);
  EXPECT_NE(grid.find("  W:0,37,4,0       "), std::string::npos);   // fields of 20
  EXPECT_NE(grid.find("Cmove 3,color 4, Cply 2, Xindex 7, Xbrd 35"), std::string::npos);
}

}  // namespace
