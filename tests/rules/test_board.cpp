// Board geometry, numbering, start positions and piece lists.
#include <gtest/gtest.h>

#include "rules_fixture.h"

using namespace rulestest;

namespace {

// A variant's settings followed by what setupBoard must derive from them. start holds one
// character for each playable square, number 1 first, so black's men open the string and white's
// close it.
struct SetupCase {
  int16_t width, height, men, corner;
  int16_t playable;
  int16_t firstRow, firstColumn;   // number 1
  int16_t lastRow, lastColumn;     // number playable
  const char* start;               // the start position by number
  int16_t standard;
};

// In the 5 by 5 case black's sixth man is number 6 at (3,5), number 7 at (3,3) stays empty and
// white begins with number 8 at (3,1). In the 4 by 5 case white gets numbers 7 to 10, one man
// short of the five asked for.
const SetupCase SETUP_CASES[] = {
    {8, 8, 12, 1, 32, 8, 8, 1, 1, "bbbbbbbbbbbb........wwwwwwwwwwww", 1},
    {8, 8, 12, 0, 32, 8, 7, 1, 2, "bbbbbbbbbbbb........wwwwwwwwwwww", 0},
    {10, 10, 20, 1, 50, 10, 10, 1, 1,
     "bbbbbbbbbbbbbbbbbbbb..........wwwwwwwwwwwwwwwwwwww", 0},
    // The scans stop at the centre of the padded array: row 3 is shared.
    {5, 5, 6, 1, 13, 5, 5, 1, 1, "bbbbbb.wwwwww", 0},
    // White's half holds only four playable squares below the centre.
    {4, 5, 5, 0, 10, 5, 4, 1, 2, "bbbbb.wwww", 0},
};

TEST(SetupBoard, NumbersAndStartPositionsOfSeveralVariants) {
  for (const SetupCase& c : SETUP_CASES) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " corner " << c.corner);
    useVariant(c.width, c.height, c.men, c.corner);
    EXPECT_EQ(stride, c.width + 2);
    EXPECT_EQ(lastSquare, (c.height + 2) * stride - 1);
    EXPECT_EQ(playableCount, c.playable);
    EXPECT_EQ(numberToSquare[1], at(c.firstRow, c.firstColumn));
    EXPECT_EQ(numberToSquare[c.playable], at(c.lastRow, c.lastColumn));
    EXPECT_EQ(positionText(), c.start);
    EXPECT_EQ(standardBoard, c.standard);
    EXPECT_EQ(color, WHITE);
    EXPECT_EQ(fromStartPosition, 1);
    // Numbers fall with the index, and every other cell is off the board.
    int16_t playable = 0;
    // The scan runs past lastSquare to the end of the array, so a square left from the 10 by 10
    // case would spoil the count on the smaller board after it.
    for (int16_t i = 0; i < BOARD_CELLS; ++i) {
      if (board[i] == OFFBOARD) continue;
      ++playable;
      ASSERT_GT(squareNumber[i], 0) << i;
      ASSERT_EQ(numberToSquare[squareNumber[i]], i);
      if (squareNumber[i] > 1) {
        ASSERT_GT(numberToSquare[squareNumber[i] - 1], i);
      }
    }
    EXPECT_EQ(playable, c.playable);
    // Crowning rows are the first and the last.
    for (int16_t col = 1; col <= c.width; ++col) {
      EXPECT_EQ(promotionRow[at(1, col)], 1);
      EXPECT_EQ(promotionRow[at(c.height, col)], 1);
      EXPECT_EQ(promotionRow[at(2, col)], 0);
    }
  }
}

TEST(SetupBoard, StandardNumbersOffsetsAndResets) {
  // Nonzero before useVariant, so the zeros expected below must come from its resets.
  recordCount = 40;
  continuingSquare = 33;
  useVariant(8, 8, 12, 1);
  EXPECT_EQ(numberToSquare[4], at(8, 2));
  EXPECT_EQ(numberToSquare[29], at(1, 7));
  // Down means a higher row and so a higher index: with a stride of 10, down-right is 10 + 1 and
  // down-left 10 - 1. A jump is twice its step.
  EXPECT_EQ(stepUpLeft, -11);
  EXPECT_EQ(stepUpRight, -9);
  EXPECT_EQ(stepDownLeft, 9);
  EXPECT_EQ(stepDownRight, 11);
  EXPECT_EQ(jumpUpLeft, -22);
  EXPECT_EQ(jumpDownRight, 22);
  EXPECT_EQ(recordCount, 0);
  EXPECT_EQ(continuingSquare, 0);
  EXPECT_EQ(defaultMenPerSide(8, 8), 12);
  EXPECT_EQ(defaultMenPerSide(10, 10), 20);
}

// The man on 12 follows the king on 24, so number order holds only within a kind. A side's men
// start at its count of kings, here 2 for white and 1 for black.
TEST(BuildPieceLists, KingsFirstThenMenByRisingNumber) {
  emptyBoard(8, 8, 1, WHITE);
  setPosition("..b.W..B...w...........W.....w.b", WHITE);
  buildPieceLists();
  // White: kings on 5 and 24, then men on 12 and 30.
  const int16_t whiteSquares[] = {numberToSquare[5], numberToSquare[24], numberToSquare[12],
                                  numberToSquare[30], 0};
  const int16_t whiteKinds[] = {WHITE_KING, WHITE_KING, WHITE_MAN, WHITE_MAN};
  ASSERT_EQ(whiteList.count, 4);
  // Five squares but four kinds: the fifth square is the 0 that ends the list.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(whiteList.squares[i], whiteSquares[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(whiteList.kinds[i], whiteKinds[i]) << i;
  ASSERT_EQ(blackList.count, 3);
  EXPECT_EQ(blackList.squares[0], numberToSquare[8]);
  EXPECT_EQ(blackList.kinds[0], BLACK_KING);
  EXPECT_EQ(blackList.squares[1], numberToSquare[3]);
  EXPECT_EQ(blackList.squares[2], numberToSquare[32]);
  EXPECT_EQ(blackList.squares[3], 0);
  EXPECT_EQ(kindStart[WHITE_KING], 0);
  EXPECT_EQ(kindStart[WHITE_MAN], 2);
  EXPECT_EQ(kindStart[BLACK_KING], 0);
  EXPECT_EQ(kindStart[BLACK_MAN], 1);
}

// Fifty entries fill indices 0 to 49, so the closing 0 needs a slot at 50.
TEST(BuildPieceLists, AFullBoardOfOneSideFits) {
  emptyBoard(10, 10, 1, WHITE);
  for (int16_t n = 1; n <= playableCount; ++n) board[numberToSquare[n]] = WHITE_KING;
  buildPieceLists();
  EXPECT_EQ(whiteList.count, 50);
  EXPECT_EQ(whiteList.squares[50], 0);
  EXPECT_EQ(blackList.count, 0);
  EXPECT_EQ(blackList.squares[0], 0);
}

}  // namespace
