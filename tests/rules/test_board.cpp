// Board geometry, numbering, start positions and piece lists.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// One variant with the geometry and start position expected of it. The corner squares are kept as
// row and column because the cell index depends on the stride, so at() may turn them into indexes
// only after useVariant has built that geometry. The start text has one character for each
// playable square: the 4 by 5 case has 5 + 1 + 4 = 10.
struct SetupCase {
  int16_t width, height, men, corner;
  int16_t playable;
  int16_t firstRow, firstColumn;   // number 1
  int16_t lastRow, lastColumn;     // number playable
  const char* start;               // the start position by number
  int16_t standard;
};

// Corner 1 makes (1,1) playable and corner 0 makes (1,2) the last number instead. The first two
// rows differ only in that, yet just the first counts as the standard board. The 4 by 5 row asks
// for five men a side and still expects four white ones.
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
    // The padding adds one border cell on either side and one border row at either end. For 8 by 8
    // that gives a stride of 10 and a last cell of 10 * 10 - 1 = 99; for 4 by 5, a stride of 6 and
    // 7 * 6 - 1 = 41.
    EXPECT_EQ(board.geometry.stride, c.width + 2);
    EXPECT_EQ(board.geometry.lastSquare, (c.height + 2) * board.geometry.stride - 1);
    EXPECT_EQ(board.geometry.playableCount, c.playable);
    EXPECT_EQ(board.geometry.numberToSquare[1], at(c.firstRow, c.firstColumn));
    EXPECT_EQ(board.geometry.numberToSquare[c.playable], at(c.lastRow, c.lastColumn));
    EXPECT_EQ(positionText(), c.start);
    EXPECT_EQ(board.geometry.standardBoard, c.standard);
    EXPECT_EQ(board.position.color, WHITE);
    EXPECT_EQ(board.position.fromStartPosition, 1);
    // Numbers fall with the index, and every other cell is off the board.
    int16_t playable = 0;
    // The walk covers the whole store and not just the cells up to lastSquare, so on a small board
    // the unused tail must read OFFBOARD too.
    for (int16_t i = 0; i < BOARD_CELLS; ++i) {
      if (board.position.board[i] == OFFBOARD) continue;
      ++playable;
      // A fatal check, because the number is used as an index straight afterwards.
      ASSERT_GT(board.geometry.squareNumber[i], 0) << i;
      ASSERT_EQ(board.geometry.numberToSquare[board.geometry.squareNumber[i]], i);
      // Number 1 has no predecessor to compare with. On the 8 by 8 board number 1 is cell 88 and
      // number 2 is cell 86, so a lower number must sit at a higher index.
      if (board.geometry.squareNumber[i] > 1) {
        ASSERT_GT(board.geometry.numberToSquare[board.geometry.squareNumber[i] - 1], i);
      }
    }
    // The loop proves that each cell on the board has a matching number; the count proves that
    // none is lacking or extra.
    EXPECT_EQ(playable, c.playable);
    // Crowning rows are the first and the last.
    for (int16_t col = 1; col <= c.width; ++col) {
      // The flag is expected in every column of the two end rows, playable or not. Row 2 must be
      // clear even on the smallest board here.
      EXPECT_EQ(board.geometry.promotionRow[at(1, col)], 1);
      EXPECT_EQ(board.geometry.promotionRow[at(c.height, col)], 1);
      EXPECT_EQ(board.geometry.promotionRow[at(2, col)], 0);
    }
  }
}

TEST(SetupBoard, StandardNumbersOffsetsAndResets) {
  // Leftovers from an earlier game, planted so that the zeros checked below show that useVariant
  // cleared them.
  board.gameRecord.recordCount = 40;
  board.position.continuingSquare = 33;
  useVariant(8, 8, 12, 1);
  // Numbering runs from right to left along a row, starting at row 8: number 4 closes row 8 and
  // number 29 opens row 1.
  EXPECT_EQ(board.geometry.numberToSquare[4], at(8, 2));
  EXPECT_EQ(board.geometry.numberToSquare[29], at(1, 7));
  // Up means towards row 1. With a stride of 10 a step is 10 cells plus or minus one, and a jump
  // is twice the step: 2 * -11 = -22.
  EXPECT_EQ(board.geometry.stepUpLeft, -11);
  EXPECT_EQ(board.geometry.stepUpRight, -9);
  EXPECT_EQ(board.geometry.stepDownLeft, 9);
  EXPECT_EQ(board.geometry.stepDownRight, 11);
  EXPECT_EQ(board.geometry.jumpUpLeft, -22);
  EXPECT_EQ(board.geometry.jumpDownRight, 22);
  EXPECT_EQ(board.gameRecord.recordCount, 0);
  EXPECT_EQ(board.position.continuingSquare, 0);
  EXPECT_EQ(defaultMenPerSide(8, 8), 12);
  EXPECT_EQ(defaultMenPerSide(10, 10), 20);
}

TEST(BuildPieceLists, KingsFirstThenMenByRisingNumber) {
  // The board has to be set up first, since setPosition needs the geometry to map each character
  // to its square.
  emptyBoard(8, 8, 1, WHITE);
  setPosition("..b.W..B...w...........W.....w.b", WHITE);
  buildPieceLists(board.position, board.geometry);
  // White: kings on 5 and 24, then men on 12 and 30.
  const int16_t whiteSquares[] = {board.geometry.numberToSquare[5], board.geometry.numberToSquare[24], board.geometry.numberToSquare[12],
                                  board.geometry.numberToSquare[30], 0};
  const int16_t whiteKinds[] = {WHITE_KING, WHITE_KING, WHITE_MAN, WHITE_MAN};
  ASSERT_EQ(board.position.whiteList.count, 4);
  // Five squares but four kinds are compared: the fifth square is the 0 that ends the list.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(board.position.whiteList.squares[i], whiteSquares[i]) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(board.position.whiteList.kinds[i], whiteKinds[i]) << i;
  ASSERT_EQ(board.position.blackList.count, 3);
  EXPECT_EQ(board.position.blackList.squares[0], board.geometry.numberToSquare[8]);
  EXPECT_EQ(board.position.blackList.kinds[0], BLACK_KING);
  EXPECT_EQ(board.position.blackList.squares[1], board.geometry.numberToSquare[3]);
  EXPECT_EQ(board.position.blackList.squares[2], board.geometry.numberToSquare[32]);
  EXPECT_EQ(board.position.blackList.squares[3], 0);
  // These are zero-based places within each side's own list, so both sides' kings start at 0 and
  // the men start after them: at 2 behind two white kings, at 1 behind one black king.
  EXPECT_EQ(board.position.kindStart[WHITE_KING], 0);
  EXPECT_EQ(board.position.kindStart[WHITE_MAN], 2);
  EXPECT_EQ(board.position.kindStart[BLACK_KING], 0);
  EXPECT_EQ(board.position.kindStart[BLACK_MAN], 1);
}

// All 50 playable squares hold kings, so the list needs a 51st slot for its closing 0. The side
// without pieces still gets that 0 in its first slot.
TEST(BuildPieceLists, AFullBoardOfOneSideFits) {
  emptyBoard(10, 10, 1, WHITE);
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) board.position.board[board.geometry.numberToSquare[n]] = WHITE_KING;
  buildPieceLists(board.position, board.geometry);
  EXPECT_EQ(board.position.whiteList.count, 50);
  EXPECT_EQ(board.position.whiteList.squares[50], 0);
  EXPECT_EQ(board.position.blackList.count, 0);
  EXPECT_EQ(board.position.blackList.squares[0], 0);
}

// The rules build the variant they are handed, whatever the game's own settings hold.
TEST(SetupBoard, TheVariantHandedInNotTheGames) {
  // Set to differ from the 6 by 6 variant in every size, so a read of the global settings would
  // show in the results. It is put back at the end for the tests that follow.
  gameVariant = GameVariant{10, 10, 20, 1, NORMAL};
  static BoardRecords six;
  six.variant = GameVariant{6, 6, 6, 1, KING_RACE};
  six.setUp();
  EXPECT_EQ(six.geometry.stride, 8);
  EXPECT_EQ(six.geometry.rows(), 6);
  EXPECT_EQ(formatPosition(six.position, six.geometry), "bbbbbb......wwwwww");
  buildBitLayout(six.geometry);
  const BitLayout& bits = six.geometry.bits;
  EXPECT_EQ(std::popcount(bits.playableSquares), 18);
  // White men crown on row 6 (numbers 1 to 3), black men on row 1 (16 to 18).
  for (int16_t n = 1; n <= 3; ++n) {
    // Number n and number 19 - n mirror each other on 18 squares, so 1 to 3 pair with 18 to 16.
    EXPECT_NE(bits.whiteCrownSquares & bits.squareBit[six.geometry.numberToSquare[n]], 0u) << n;
    EXPECT_NE(bits.blackCrownSquares & bits.squareBit[six.geometry.numberToSquare[19 - n]], 0u) << n;
  }
  // Together with the loop above, a count of three shows that each mask holds its own crowning row
  // and nothing else.
  EXPECT_EQ(std::popcount(bits.whiteCrownSquares), 3);
  EXPECT_EQ(std::popcount(bits.blackCrownSquares), 3);
  // Six men a side is the most this variant holds, though the game's settings allow 20.
  std::string error;
  // The text has the right length, 7 + 5 + 6 = 18, so only the number of black pieces can be at
  // fault.
  EXPECT_FALSE(placePositionText(six.variant, six.position, six.geometry, "bbbbbbb.....wwwwww", error));
  EXPECT_EQ(error, "black has 7 pieces, more than its 6 men");
  EXPECT_EQ(gameVariant.width, 10) << "the game's settings were left alone";
  gameVariant = GameVariant{};
}

}  // namespace
