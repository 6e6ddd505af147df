// The fixed stores under load: the move stack at its top, and the generators and the
// capture valuation on every board size with crowded positions and bad squares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/moves.h"
#include "rules_fixture.h"
#include "rules/shared_records.h"

namespace {

using namespace rulestest;

// A white king on a 10 by 10 board among nine black men and two white men that can also
// capture: long, branching chains.
void placeChainPosition() {
  emptyBoard(10, 10, 1, WHITE);
  put(1, 1, WHITE_KING);
  for (int16_t r : {int16_t{2}, int16_t{4}, int16_t{6}}) {
    for (int16_t c : {int16_t{2}, int16_t{4}, int16_t{6}}) put(r, c, BLACK_MAN);
  }
  put(8, 8, BLACK_KING);
  put(7, 7, WHITE_MAN);
  put(3, 7, WHITE_MAN);
  put(4, 8, BLACK_MAN);
}

struct Valuation {
  std::vector<ListedMove> kept;
  int16_t best;
  std::string position;
};

// The whole side's jumps listed at the given base of the move stack, then valued.
Valuation valueAtBase(int base) {
  placeChainPosition();
  moveStack.rewind();
  moveStack.openMoveList(static_cast<uint16_t>(base));
  buildPieceLists(position, geometry);
  moveStack.captureFound = 0;
  moveStack.cply = 0;
  generateMoves(position, geometry, moveStack, WHITE);
  EXPECT_EQ(moveStack.captureFound, 1);
  EXPECT_GE(moveStack.moveCount, 2);
  keepMaximumCaptures(position, geometry, moveStack);
  Valuation v{currentList(), moveStack.bestSequenceValue, positionText()};
  EXPECT_EQ(moveStack.moveListBase(), base);
  moveStack.rewind();
  return v;
}

TEST(MoveStackBound, CaptureValuationAtTheTopOfTheStackMatchesTheBottom) {
  const Valuation bottom = valueAtBase(0);
  // The highest base a window may be opened at; the valuation's own windows go above it.
  const Valuation top = valueAtBase(MOVE_STACK_SIZE - 1);
  EXPECT_EQ(top.kept, bottom.kept);
  EXPECT_EQ(top.best, bottom.best);
  EXPECT_EQ(top.position, bottom.position);   // the board is left as it was found
  EXPECT_GT(bottom.best, 5 * CAPTURE_MAN_VALUE) << "the position should hold a long chain";
}

// A crowded random position: each playable square empty (one in three) or any piece.
void placeRandomPosition(unsigned& state, Side side) {
  static constexpr int16_t CODES[6] = {EMPTY, EMPTY, WHITE_MAN, WHITE_KING, BLACK_MAN, BLACK_KING};
  for (int16_t n = 1; n <= geometry.playableCount; ++n) {
    state = state * 1103515245u + 12345u;
    position.board[geometry.numberToSquare[n]] = CODES[(state >> 16) % 6];
  }
  position.color = side;
}

bool isStep(int16_t d) { return d == geometry.stepUpLeft || d == geometry.stepUpRight || d == geometry.stepDownLeft || d == geometry.stepDownRight; }
bool isJump(int16_t d) { return d == geometry.jumpUpLeft || d == geometry.jumpUpRight || d == geometry.jumpDownLeft || d == geometry.jumpDownRight; }

// Every listed move of side stays on the board and obeys who may take whom.
void expectMovesOnTheBoard(Side side, const std::string& where) {
  ASSERT_LE(moveStack.moveCount, MOVE_LIST_ROOM) << where;
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) {
    const int16_t from = moveStack.moves[k].from;
    const int16_t to = static_cast<int16_t>(from + moveStack.moves[k].offset);
    ASSERT_TRUE(from > 0 && from <= geometry.lastSquare && to > 0 && to <= geometry.lastSquare) << where << " move " << k;
    ASSERT_NE(position.board[from] & side, 0) << where << " move " << k;
    ASSERT_NE(geometry.squareNumber[to], 0) << where << " lands off the playable squares, move " << k;
    ASSERT_EQ(position.board[to], EMPTY) << where << " move " << k;
    if (moveStack.captureFound) {
      ASSERT_TRUE(isJump(moveStack.moves[k].offset)) << where << " move " << k;
      const int16_t taken = position.board[from + moveStack.moves[k].offset / 2];
      ASSERT_NE(taken & opponent(side), 0) << where << " move " << k;
      if ((position.board[from] & 1) == 0) {
        ASSERT_EQ(taken & 1, 0) << where << ": a man took a king";
      }
    } else {
      ASSERT_TRUE(isStep(moveStack.moves[k].offset)) << where << " move " << k;
    }
  }
}

TEST(BoardBound, GeneratorsAndValuationStayOnEveryBoardSize) {
  unsigned state = 7;
  for (int16_t width = 4; width <= 10; ++width) {
    for (int16_t height = 4; height <= 10; ++height) {
      for (int16_t corner = 0; corner <= 1; ++corner) {
        useVariant(width, height, 1, corner);
        ASSERT_LT(geometry.lastSquare, BOARD_CELLS);
        for (int trial = 0; trial < 6; ++trial) {
          for (Side side : {WHITE, BLACK}) {
            placeRandomPosition(state, side);
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + " corner " +
                                      std::to_string(corner) + " " + positionText();
            moveStack.rewind();
            buildPieceLists(position, geometry);
            moveStack.captureFound = 0;
            generateMoves(position, geometry, moveStack, side);
            expectMovesOnTheBoard(side, where);
            if (moveStack.captureFound) {
              moveStack.cply = 0;
              keepMaximumCaptures(position, geometry, moveStack);
              ASSERT_GE(moveStack.moveCount, 1) << where;
              expectMovesOnTheBoard(side, where);
              ASSERT_EQ(positionText(), where.substr(where.rfind(' ') + 1)) << "valuation changed the board";
            }
          }
        }
      }
    }
  }
}

TEST(BoardBound, SquaresOutsideTheBoardAreRefused) {
  useVariant(4, 4, 2, 1);
  const std::string start = positionText();
  const int16_t outside[] = {-1000, -1, 0, 1, 5, static_cast<int16_t>(geometry.lastSquare + 1), 299, 300, 310, 32000};
  for (int16_t square : outside) {
    pieceMoves(position, geometry, moveStack, square);
    EXPECT_EQ(moveStack.moveCount, 0) << square;
    EXPECT_EQ(findLegalMove(position, geometry, moveStack, square, -1), 0) << square;
    EXPECT_EQ(playGameMove(position, geometry, moveStack, gameRecord, square, geometry.numberToSquare[3]), 1) << square;
    EXPECT_EQ(playGameMove(position, geometry, moveStack, gameRecord, geometry.numberToSquare[7], square), 1) << square;
  }
  EXPECT_EQ(positionText(), start);
  EXPECT_EQ(gameRecord.recordCount, 0);
}

}  // namespace
