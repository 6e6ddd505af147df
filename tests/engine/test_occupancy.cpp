// The search's bit-set short cuts against the plain generators: on random positions of
// every board shape, with captured pieces left as holes in the lists, the jumps listed from
// the bit sets and the plain moves listed without jump tests (or past the pieces whose bits
// say they cannot step) must be the generators' lists.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "engine/occupancy.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

struct Listed {
  std::vector<int16_t> moves;   // from, offset, score, index for each move
  uint16_t count;
  int16_t found;
  int16_t index;
  bool operator==(const Listed&) const = default;
};

Listed current() {
  Listed l{{}, moveStack.moveCount, moveStack.captureFound, moveStack.pieceIndex};
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) l.moves.insert(l.moves.end(), {moveStack.moves[k].from, moveStack.moves[k].offset, moveStack.moves[k].score, moveStack.moves[k].index});
  return l;
}

}  // namespace

TEST(Occupancy, ShortCutsListWhatTheGeneratorsList) {
  int withJumps = 0;
  int withoutJumps = 0;
  const auto check = [&](const BoardShape& shape, int trial) {
    for (Side side : {WHITE, BLACK}) {
      // One piece's jump test agrees with its own jump generation.
      const PieceList& list = side == WHITE ? position.whiteList : position.blackList;
      for (int16_t i = 0; i < list.count; ++i) {
        const int16_t sq = list.squares[i];
        if (sq == 0) continue;
        const bool can = side == WHITE ? search.pieceCanJump<WHITE>(position.board[sq], sq) : search.pieceCanJump<BLACK>(position.board[sq], sq);
        moveStack.rewind();
        moveStack.captureFound = 1;
        moveStack.moveCount = 0;
        generatePieceMoves(position, geometry, moveStack, side, sq);
        ASSERT_EQ(can, moveStack.moveCount != 0) << "square " << sq << " trial " << trial;
      }
      moveStack.rewind();
      moveStack.pieceIndex = -5;
      moveStack.captureFound = 0;
      generateCaptures(position, geometry, moveStack, side);
      const Listed jumps = current();
      moveStack.pieceIndex = -5;
      moveStack.captureFound = 0;
      moveStack.moveCount = 0;
      const bool listed = search.listJumps(side);
      ASSERT_EQ(listed, jumps.count != 0) << shape.width << "x" << shape.height << " trial " << trial;
      if (listed) {
        ++withJumps;
        ASSERT_EQ(current(), jumps) << shape.width << "x" << shape.height << " trial " << trial;
        continue;
      }
      ++withoutJumps;
      moveStack.pieceIndex = -5;
      generateCapturesKnown(position, geometry, moveStack, side, false);
      EXPECT_EQ(current(), jumps);
      moveStack.pieceIndex = -5;
      moveStack.captureFound = 0;
      generateMoves(position, geometry, moveStack, side);
      const Listed plain = current();
      moveStack.pieceIndex = -5;
      moveStack.captureFound = 0;
      generateMovesKnown(position, geometry, moveStack, side, false);
      ASSERT_EQ(current(), plain) << shape.width << "x" << shape.height << " trial " << trial;
      moveStack.pieceIndex = -5;
      moveStack.moveCount = 99;
      search.listPlainMoves(side);
      ASSERT_EQ(current(), plain) << shape.width << "x" << shape.height << " trial " << trial;
    }
  };
  forRandomPositions({{8, 8, 1}, {8, 8, 0}, {10, 10, 1}, {10, 10, 0}, {7, 9, 0}, {9, 10, 1}, {9, 9, 0}, {10, 8, 1},
                      {7, 7, 1}, {4, 5, 0}, {4, 4, 1}, {5, 5, 1}, {5, 5, 0}, {6, 6, 1}, {6, 6, 0}},
                     7, 300, check);
  // Both branches were exercised many times.
  EXPECT_GT(withJumps, 1000);
  EXPECT_GT(withoutJumps, 1000);
}

// The sets follow a made and unmade move: the search toggles them as it plays.
TEST(Occupancy, TogglingTwiceRestoresTheSets) {
  startEngine();
  placePosition("", WHITE);
  search.buildOccupancy();
  SquareSet before[6];
  for (int i = 0; i < 6; ++i) before[i] = bitSets.occupancy[i];
  const int16_t from = geometry.numberToSquare[22];
  search.toggleSquare(WHITE_MAN, from);
  EXPECT_EQ(bitSets.occupancy[WHITE_MAN] & geometry.bits.squareBit[from], 0u);
  EXPECT_NE(bitSets.occupancy[EMPTY] & geometry.bits.squareBit[from], 0u);
  search.toggleSquare(WHITE_MAN, from);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bitSets.occupancy[i], before[i]) << i;
}
