// The search's capture priority short cut against the full valuation: on random positions
// of every board shape, the jumps kept and what the valuation leaves must be the same.
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <vector>
#include "engine/occupancy.h"
#include "engine/search.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

struct Kept {
  std::vector<int16_t> moves;   // from, offset, score, index, value for each listed jump
  uint16_t count, move, root;
  int16_t found, best, value;
  bool operator==(const Kept&) const = default;
};

Kept current(uint16_t listed) {
  Kept k{{}, moveStack.moveCount, moveStack.cmove, moveStack.rootPly, moveStack.captureFound, moveStack.bestSequenceValue, moveStack.captureValue};
  for (uint16_t i = 1; i <= k.count; ++i) k.moves.insert(k.moves.end(), {moveStack.moves[i].from, moveStack.moves[i].offset, moveStack.moves[i].score, moveStack.moves[i].index});
  for (uint16_t i = 1; i <= listed; ++i) k.moves.push_back(moveStack.capValueStack[i]);
  return k;
}

}  // namespace

TEST(BestJumps, ShortCutKeepsWhatTheValuationKeeps) {
  struct Shape {
    int16_t width, height, corner;
  };
  const Shape shapes[] = {{8, 8, 1}, {8, 8, 0}, {10, 10, 1}, {10, 10, 0}, {7, 9, 0}, {9, 10, 1},
                          {10, 8, 1}, {4, 5, 0}, {4, 4, 1}, {5, 5, 1}, {6, 6, 1}, {6, 6, 0}};
  std::mt19937 rng(5);
  int followed = 0;      // some jump went on: sequences were followed on the bit sets
  int singleOnly = 0;   // every sequence was one jump
  for (const Shape& shape : shapes) {
    startEngine(shape.width, shape.height, shape.corner);
    for (int trial = 0; trial < 400; ++trial) {
      // Men only on half the boards: sides without kings are valued on a short cut of their own.
      fillRandomPosition(rng, trial % 2 == 0 ? 9 : 7);
      search.buildOccupancy();
      for (Side side : {WHITE, BLACK}) {
        position.color = side;
        moveStack.cply = static_cast<uint16_t>(1 + rng() % 20);
        moveStack.rewind();
        moveStack.captureFound = 0;
        generateCaptures(position, geometry, moveStack, side);
        const uint16_t listed = moveStack.moveCount;
        if (listed < 2) continue;
        keepMaximumCaptures(position, geometry, moveStack);
        const Kept full = current(listed);
        // The same list again, then the short cut.
        moveStack.rewind();
        moveStack.captureFound = 0;
        generateCaptures(position, geometry, moveStack, side);
        search.keepBestJumpsFor(side);
        ASSERT_EQ(current(listed), full) << shape.width << "x" << shape.height << " trial " << trial;
        // A single jump is worth at most a captured king, its bonus and a king's bonus.
        const int single = moveStack.cply + CAPTURE_KING_VALUE + FIRST_CAPTURED_KING_BONUS + CAPTURE_BY_KING_BONUS;
        ++(full.best > single ? followed : singleOnly);
      }
    }
  }
  EXPECT_GT(followed, 200);
  EXPECT_GT(singleOnly, 200);
}
