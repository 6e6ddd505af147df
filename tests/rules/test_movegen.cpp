// Move generation: order, capture obligation and who may take whom.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// Sets up positions on the shared board, generates one side's moves and compares the resulting
// list, its order and the capture flag with hand-worked answers. Most tests place pieces first and
// then call generateFor, which rewinds the move stack, rebuilds the piece lists and clears
// captureFound before generating. That order matters because moves come out in piece-list order
// and carry their piece's list index. Some tests call the capture-only, counting and single-piece
// generators directly, so they prepare the stack themselves. Listed moves start at entry 1, and a
// move's target is its from-square plus its offset.
void generateFor(Side side) {
  board.moveStack.rewind();
  buildPieceLists(board.position, board.geometry);
  // Cleared by hand so that a 1 left by an earlier call cannot pass for a jump found by this one.
  board.moveStack.captureFound = 0;
  generateMoves(board.position, board.geometry, board.moveStack, side);
}

TEST(GenerateMoves, StandardStartInGenerationOrder) {
  useVariant(8, 8, 12, 1);
  generateFor(WHITE);
  ASSERT_EQ(board.moveStack.captureFound, 0);
  // Pieces are taken in rising square number, and a white man tries down-left before down-right.
  // Number 24 stands on the left edge, so it adds one move where the other three add two: 2 + 2 +
  // 2 + 1 = 7.
  std::vector<ListedMove> expected = {
      {board.geometry.numberToSquare[21], board.geometry.stepDownLeft}, {board.geometry.numberToSquare[21], board.geometry.stepDownRight},
      {board.geometry.numberToSquare[22], board.geometry.stepDownLeft}, {board.geometry.numberToSquare[22], board.geometry.stepDownRight},
      {board.geometry.numberToSquare[23], board.geometry.stepDownLeft}, {board.geometry.numberToSquare[23], board.geometry.stepDownRight},
      {board.geometry.numberToSquare[24], board.geometry.stepDownRight}};
  EXPECT_EQ(currentList(), expected);
  EXPECT_EQ(board.geometry.numberToSquare[21] + board.geometry.stepDownLeft, board.geometry.numberToSquare[18]);
  EXPECT_EQ(board.geometry.numberToSquare[23] + board.geometry.stepDownLeft, board.geometry.numberToSquare[20]);
  for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) {
    EXPECT_EQ(board.moveStack.moves[k].score, 0);
    // Moves count from 1 but list entries from 0: moves 1 and 2 give index 0, moves 5 and 6 give
    // (5 - 1) / 2 = 2, and the lone seventh move belongs to entry 3.
    EXPECT_EQ(board.moveStack.moves[k].index, k < 7 ? (k - 1) / 2 : 3) << k;   // numbers 21..24 are entries 0..3
  }
  generateFor(BLACK);
  EXPECT_EQ(board.moveStack.moveCount, 7);
  // Numbers 1 to 8 are blocked by their own men, so 9 is the first black piece that can move. It
  // stands on the right edge and has up-left alone.
  EXPECT_EQ(board.moveStack.moves[1].from, board.geometry.numberToSquare[9]);
  EXPECT_EQ(board.moveStack.moves[1].offset, board.geometry.stepUpLeft);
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
    EXPECT_EQ(board.moveStack.captureFound, c.jumps ? 1 : 0);
    if (c.jumps) {
      ASSERT_EQ(board.moveStack.moveCount, 1);
      // The landing square mirrors the mover across its target: a piece on (5,5) gives 2 * 5 - 4 =
      // 6, so (6,6), and one on (3,3) gives (2,2).
      EXPECT_EQ(board.moveStack.moves[1].from + board.moveStack.moves[1].offset, at(static_cast<int16_t>(2 * c.targetRow - 4), static_cast<int16_t>(2 * c.targetColumn - 4)));
    } else {
      EXPECT_GT(board.moveStack.moveCount, 0);
      // Steps up the board have negative offsets, hence the absolute value. A diagonal step
      // changes the index by at most stride + 1, while a jump covers twice a step, so this shows
      // that nothing listed is a jump.
      for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) EXPECT_LE(std::abs(board.moveStack.moves[k].offset), board.geometry.stride + 1);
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
  EXPECT_EQ(board.moveStack.captureFound, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), board.geometry.jumpDownRight}}));
  // Captures only, and counting that falls back to the jumps: the same list.
  board.moveStack.rewind();
  generateCaptures(board.position, board.geometry, board.moveStack, WHITE);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), board.geometry.jumpDownRight}}));
  // A count of -1 means that a jump exists, which keeps it apart from 0, a side without plain
  // moves.
  EXPECT_EQ(countPlainMoves(board.position, board.geometry, board.moveStack, WHITE), -1);
  board.moveStack.rewind();
  board.moveStack.moveCount = 0;
  EXPECT_EQ(countPlainMovesOrListCaptures(board.position, board.geometry, board.moveStack, WHITE), -1);
  EXPECT_EQ(board.moveStack.captureFound, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(1, 5), board.geometry.jumpDownRight}}));
  // The index is the piece's place in the list, not the move's: (8,2) is entry 0, (3,3) entry 1
  // and (1,5) entry 2, although the first two list nothing here.
  EXPECT_EQ(board.moveStack.moves[1].index, 2);
  // Without a jump the plain moves are counted and nothing is listed.
  put(2, 6, EMPTY);
  board.moveStack.captureFound = 0;
  board.moveStack.moveCount = 0;
  // Two steps each for the king on the last row, the man on (3,3) and the man on (1,5), whose
  // down-right square has just been emptied.
  EXPECT_EQ(countPlainMovesOrListCaptures(board.position, board.geometry, board.moveStack, WHITE), 2 + 2 + 2);
  EXPECT_EQ(board.moveStack.moveCount, 0);
  EXPECT_EQ(board.moveStack.captureFound, 0);
}

TEST(GenerateMoves, KingOrderEdgesAndBorders) {
  emptyBoard(8, 8, 1, BLACK);
  put(4, 4, BLACK_KING);
  // Square number 1, so its single move is listed ahead of those of the king on (4,4), although it
  // was placed later.
  put(8, 8, BLACK_KING);   // a corner: one way out
  put(3, 5, WHITE_MAN);    // up-right: the square behind is taken, so no jump
  put(2, 6, WHITE_MAN);
  generateFor(BLACK);
  ASSERT_EQ(board.moveStack.captureFound, 0);
  // Black kings try up-left, up-right, down-left, down-right.
  std::vector<ListedMove> expected = {{at(8, 8), board.geometry.stepUpLeft},
                                      {at(4, 4), board.geometry.stepUpLeft},
                                      {at(4, 4), board.geometry.stepDownLeft},
                                      {at(4, 4), board.geometry.stepDownRight}};
  EXPECT_EQ(currentList(), expected);
  // A man on the edge column next to a piece on the border side cannot jump off.
  emptyBoard(8, 8, 1, WHITE);
  put(3, 7, WHITE_MAN);
  // Jumping this man would land on column 9. The step down-right is blocked by it too, which
  // leaves down-left.
  put(4, 8, BLACK_MAN);
  generateFor(WHITE);
  EXPECT_EQ(board.moveStack.captureFound, 0);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(3, 7), board.geometry.stepDownLeft}}));
}

TEST(GenerateMoves, NoPiecesOrNoMovesGiveAnEmptyList) {
  emptyBoard(8, 8, 1, WHITE);
  generateFor(WHITE);
  EXPECT_EQ(board.moveStack.moveCount, 0);
  put(8, 2, WHITE_MAN);   // on its crowning row already: nowhere to go
  put(2, 2, BLACK_MAN);
  // Its one diagonal on the board is down-right to (2,2), and the jump over that man needs (3,3)
  // to be empty.
  put(1, 1, WHITE_KING);
  put(3, 3, BLACK_MAN);  // the square behind (2,2) is taken
  generateFor(WHITE);
  EXPECT_EQ(board.moveStack.moveCount, 0);
  EXPECT_EQ(board.moveStack.captureFound, 0);
}

TEST(PieceMoves, OnlyPiecesOfTheSideToMove) {
  useVariant(8, 8, 12, 1);
  buildPieceLists(board.position, board.geometry);
  board.moveStack.rewind();
  for (int16_t n : {int16_t{16}, int16_t{5}, int16_t{3}}) {   // empty, black, black
    pieceMoves(board.position, board.geometry, board.moveStack, board.geometry.numberToSquare[n]);
    EXPECT_EQ(board.moveStack.moveCount, 0) << n;
    EXPECT_EQ(board.moveStack.captureFound, 0) << n;
  }
  // Index 0 is no playable square, and asking for its moves must simply leave the list empty.
  pieceMoves(board.position, board.geometry, board.moveStack, 0);
  EXPECT_EQ(board.moveStack.moveCount, 0);
  pieceMoves(board.position, board.geometry, board.moveStack, board.geometry.numberToSquare[22]);
  EXPECT_EQ(board.position.listCheckTag, 1);
  // White's list starts with number 21 as entry 0, so 22 is entry 1.
  EXPECT_EQ(board.moveStack.pieceIndex, 1);
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{board.geometry.numberToSquare[22], board.geometry.stepDownLeft},
                                                    {board.geometry.numberToSquare[22], board.geometry.stepDownRight}}));
}

}  // namespace
