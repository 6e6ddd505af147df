// The fixed stores under load: the move stack at its top, and the generators and the
// capture valuation on every board size with crowded positions and bad squares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/moves.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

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
  board.moveStack.rewind();
  board.moveStack.openMoveList(static_cast<uint16_t>(base));
  buildPieceLists(board.position, board.geometry);
  board.moveStack.captureFound = 0;
  board.moveStack.cply = 0;
  generateMoves(board.position, board.geometry, board.moveStack, WHITE);
  EXPECT_EQ(board.moveStack.captureFound, 1);
  EXPECT_GE(board.moveStack.moveCount, 2);
  keepMaximumCaptures(board.position, board.geometry, board.moveStack);
  Valuation v{currentList(), board.moveStack.bestSequenceValue, positionText()};
  EXPECT_EQ(board.moveStack.moveListBase(), base);
  board.moveStack.rewind();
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
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
    state = state * 1103515245u + 12345u;
    board.position.board[board.geometry.numberToSquare[n]] = CODES[(state >> 16) % 6];
  }
  board.position.color = side;
}

bool isStep(int16_t d) { return d == board.geometry.stepUpLeft || d == board.geometry.stepUpRight || d == board.geometry.stepDownLeft || d == board.geometry.stepDownRight; }
bool isJump(int16_t d) { return d == board.geometry.jumpUpLeft || d == board.geometry.jumpUpRight || d == board.geometry.jumpDownLeft || d == board.geometry.jumpDownRight; }

// Every listed move of side stays on the board and obeys who may take whom.
void expectMovesOnTheBoard(Side side, const std::string& where) {
  ASSERT_LE(board.moveStack.moveCount, MOVE_LIST_ROOM) << where;
  for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) {
    const int16_t from = board.moveStack.moves[k].from;
    const int16_t to = static_cast<int16_t>(from + board.moveStack.moves[k].offset);
    ASSERT_TRUE(from > 0 && from <= board.geometry.lastSquare && to > 0 && to <= board.geometry.lastSquare) << where << " move " << k;
    ASSERT_NE(board.position.board[from] & side, 0) << where << " move " << k;
    ASSERT_NE(board.geometry.squareNumber[to], 0) << where << " lands off the playable squares, move " << k;
    ASSERT_EQ(board.position.board[to], EMPTY) << where << " move " << k;
    if (board.moveStack.captureFound) {
      ASSERT_TRUE(isJump(board.moveStack.moves[k].offset)) << where << " move " << k;
      const int16_t taken = board.position.board[from + board.moveStack.moves[k].offset / 2];
      ASSERT_NE(taken & opponent(side), 0) << where << " move " << k;
      if ((board.position.board[from] & 1) == 0) {
        ASSERT_EQ(taken & 1, 0) << where << ": a man took a king";
      }
    } else {
      ASSERT_TRUE(isStep(board.moveStack.moves[k].offset)) << where << " move " << k;
    }
  }
}

TEST(BoardBound, GeneratorsAndValuationStayOnEveryBoardSize) {
  unsigned state = 7;
  for (int16_t width = 4; width <= 10; ++width) {
    for (int16_t height = 4; height <= 10; ++height) {
      for (int16_t corner = 0; corner <= 1; ++corner) {
        useVariant(width, height, 1, corner);
        ASSERT_LT(board.geometry.lastSquare, BOARD_CELLS);
        for (int trial = 0; trial < 6; ++trial) {
          for (Side side : {WHITE, BLACK}) {
            placeRandomPosition(state, side);
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + " corner " +
                                      std::to_string(corner) + " " + positionText();
            board.moveStack.rewind();
            buildPieceLists(board.position, board.geometry);
            board.moveStack.captureFound = 0;
            generateMoves(board.position, board.geometry, board.moveStack, side);
            expectMovesOnTheBoard(side, where);
            if (board.moveStack.captureFound) {
              board.moveStack.cply = 0;
              keepMaximumCaptures(board.position, board.geometry, board.moveStack);
              ASSERT_GE(board.moveStack.moveCount, 1) << where;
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
  const int16_t outside[] = {-1000, -1, 0, 1, 5, static_cast<int16_t>(board.geometry.lastSquare + 1), 299, 300, 310, 32000};
  for (int16_t square : outside) {
    pieceMoves(board.position, board.geometry, board.moveStack, square);
    EXPECT_EQ(board.moveStack.moveCount, 0) << square;
    EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, square, -1), 0) << square;
    EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, square, board.geometry.numberToSquare[3]), 1) << square;
    EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[7], square), 1) << square;
  }
  EXPECT_EQ(positionText(), start);
  EXPECT_EQ(board.gameRecord.recordCount, 0);
}

}  // namespace
