// Move generation: order, capture obligation and who may take whom.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rules_fixture.h"

using namespace rulestest;

namespace {

void generateFor(int16_t side) {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(side);
}

TEST(GenerateMoves, StandardStartInGenerationOrder) {
  useVariant(8, 8, 12, 1);
  generateFor(WHITE);
  ASSERT_EQ(captureFound, 0);
  std::vector<ListedMove> expected = {
      {numberToSquare[21], stepDownLeft}, {numberToSquare[21], stepDownRight},
      {numberToSquare[22], stepDownLeft}, {numberToSquare[22], stepDownRight},
      {numberToSquare[23], stepDownLeft}, {numberToSquare[23], stepDownRight},
      {numberToSquare[24], stepDownRight}};
  EXPECT_EQ(currentList(), expected);
  EXPECT_EQ(numberToSquare[21] + stepDownLeft, numberToSquare[18]);
  EXPECT_EQ(numberToSquare[23] + stepDownLeft, numberToSquare[20]);
  for (uint16_t k = 1; k <= moveCount; ++k) {
    EXPECT_EQ(score[k], 0);
    EXPECT_EQ(inx[k], k < 7 ? (k - 1) / 2 : 3) << k;   // numbers 21..24 are entries 0..3
  }
  generateFor(BLACK);
  EXPECT_EQ(moveCount, 7);
  EXPECT_EQ(brd[1], numberToSquare[9]);
  EXPECT_EQ(dir[1], stepUpLeft);
}

struct TakeCase {
  const char* what;
  int16_t mover;
  int16_t targetRow, targetColumn;   // the piece next to it, mover on (4,4)
  int16_t target;
  bool jumps;
};

// A white piece on (4,4) with one black piece beside it and the square behind empty.
const TakeCase TAKE_CASES[] = {
    {"man takes man forward", WHITE_MAN, 5, 5, BLACK_MAN, true},
    {"man never takes a king", WHITE_MAN, 5, 5, BLACK_KING, false},
    {"man never takes backward", WHITE_MAN, 3, 3, BLACK_MAN, false},
    {"king takes a king", WHITE_KING, 5, 5, BLACK_KING, true},
    {"king takes backward", WHITE_KING, 3, 3, BLACK_MAN, true},
    {"nobody takes its own side", WHITE_KING, 5, 3, WHITE_MAN, false},
};

TEST(GenerateMoves, WhoMayTakeWhom) {
  for (const TakeCase& c : TAKE_CASES) {
    SCOPED_TRACE(c.what);
    emptyBoard(8, 8, 1, WHITE);
    put(4, 4, c.mover);
    put(c.targetRow, c.targetColumn, c.target);
    generateFor(WHITE);
    EXPECT_EQ(captureFound, c.jumps ? 1 : 0);
    if (c.jumps) {
      ASSERT_EQ(moveCount, 1);
      EXPECT_EQ(brd[1] + dir[1], at(static_cast<int16_t>(2 * c.targetRow - 4), static_cast<int16_t>(2 * c.targetColumn - 4)));
    } else {
      EXPECT_GT(moveCount, 0);
      for (uint16_t k = 1; k <= moveCount; ++k) EXPECT_LE(std::abs(dir[k]), stride + 1);
    }
  }
}

TEST(GenerateMoves, AJumpDiscardsThePlainMovesFoundBeforeIt) {
  // The king on 4 is listed first and steps; the man on 28 must jump.
  emptyBoard(8, 8, 1, WHITE);
  put(8, 2, WHITE_KING);
  put(1, 5, WHITE_MAN);
  put(2, 6, BLACK_MAN);
  put(3, 3, WHITE_MAN);
  generateFor(WHITE);
  EXPECT_EQ(captureFound, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), jumpDownRight}}));
  // Captures only, and counting that falls back to the jumps: the same list.
  resetMoveStack();
  generateCaptures(WHITE);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), jumpDownRight}}));
  EXPECT_EQ(countPlainMoves(WHITE), -1);
  resetMoveStack();
  moveCount = 0;
  EXPECT_EQ(countPlainMovesOrListCaptures(WHITE), -1);
  EXPECT_EQ(captureFound, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), jumpDownRight}}));
  EXPECT_EQ(inx[1], 2);
  // Without a jump the plain moves are counted and nothing is listed.
  put(2, 6, EMPTY);
  captureFound = 0;
  moveCount = 0;
  EXPECT_EQ(countPlainMovesOrListCaptures(WHITE), 2 + 2 + 2);
  EXPECT_EQ(moveCount, 0);
  EXPECT_EQ(captureFound, 0);
}

TEST(GenerateMoves, KingOrderEdgesAndBorders) {
  emptyBoard(8, 8, 1, BLACK);
  put(4, 4, BLACK_KING);
  put(8, 8, BLACK_KING);   // a corner: one way out
  put(3, 5, WHITE_MAN);    // up-right: the square behind is taken, so no jump
  put(2, 6, WHITE_MAN);
  generateFor(BLACK);
  ASSERT_EQ(captureFound, 0);
  // Black kings try up-left, up-right, down-left, down-right.
  std::vector<ListedMove> expected = {{at(8, 8), stepUpLeft},
                                      {at(4, 4), stepUpLeft},
                                      {at(4, 4), stepDownLeft},
                                      {at(4, 4), stepDownRight}};
  EXPECT_EQ(currentList(), expected);
  // A man on the edge column next to a piece on the border side cannot jump off.
  emptyBoard(8, 8, 1, WHITE);
  put(3, 7, WHITE_MAN);
  put(4, 8, BLACK_MAN);
  generateFor(WHITE);
  EXPECT_EQ(captureFound, 0);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(3, 7), stepDownLeft}}));
}

TEST(GenerateMoves, NoPiecesOrNoMovesGiveAnEmptyList) {
  emptyBoard(8, 8, 1, WHITE);
  generateFor(WHITE);
  EXPECT_EQ(moveCount, 0);
  put(8, 2, WHITE_MAN);   // on its crowning row already: nowhere to go
  put(2, 2, BLACK_MAN);
  put(1, 1, WHITE_KING);
  put(3, 3, BLACK_MAN);  // the square behind (2,2) is taken
  generateFor(WHITE);
  EXPECT_EQ(moveCount, 0);
  EXPECT_EQ(captureFound, 0);
}

TEST(PieceMoves, OnlyPiecesOfTheSideToMove) {
  useVariant(8, 8, 12, 1);
  buildPieceLists();
  resetMoveStack();
  for (int16_t n : {int16_t{16}, int16_t{5}, int16_t{3}}) {   // empty, black, black
    pieceMoves(numberToSquare[n]);
    EXPECT_EQ(moveCount, 0) << n;
    EXPECT_EQ(captureFound, 0) << n;
  }
  pieceMoves(0);
  EXPECT_EQ(moveCount, 0);
  pieceMoves(numberToSquare[22]);
  EXPECT_EQ(listCheckTag, 1);
  EXPECT_EQ(pieceIndex, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{numberToSquare[22], stepDownLeft},
                                                    {numberToSquare[22], stepDownRight}}));
}

}  // namespace
