// The leaf evaluation that reads the fixed patterns from the bit sets must give the
// board evaluation's value on every board shape and mode.
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include "engine/evaluate.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

// A random position, sparse or crowded, with or without kings, with some pieces taken as the
// search takes them (a hole in the list).
void fillRandomly(std::mt19937& rng, bool withKings) {
  setupSearchBoard();
  const int density = 2 + static_cast<int>(rng() % 9);
  for (int16_t n = 1; n <= geometry.playableCount; ++n) {
    int16_t code = EMPTY;
    if (static_cast<int>(rng() % 10) < density) {
      const int16_t codes[] = {WHITE_MAN, BLACK_MAN, WHITE_KING, BLACK_KING};
      code = codes[rng() % (withKings ? 4 : 2)];
    }
    position.board[geometry.numberToSquare[n]] = code;
  }
  buildPieceLists(position, geometry);
  for (PieceList* list : {&position.whiteList, &position.blackList}) {
    for (int16_t i = 0; i < list->count; ++i) {
      if (rng() % 6 != 0) continue;
      position.board[list->squares[i]] = EMPTY;
      list->squares[i] = 0;
    }
  }
  search.countPieces();
  searchState.positionalSum = static_cast<int16_t>(static_cast<int>(rng() % 1201) - 600);
}

}  // namespace

TEST(EvaluateSets, AgreesWithTheBoardEvaluation) {
  std::mt19937 rng(11);
  int differentFromPlainSum = 0;
  int withTables = 0;
  for (GameMode mode : {NORMAL, KAMIKAZI, KING_RACE}) {
    for (int16_t width = 4; width <= 10; ++width) {
      for (int16_t height = 4; height <= 10; ++height) {
        for (int16_t corner : {int16_t{0}, int16_t{1}}) {
          startEngine(width, height, corner, mode);
          for (int trial = 0; trial < 60; ++trial) {
            fillRandomly(rng, trial % 2 == 0);
            search.buildOccupancy();
            ASSERT_TRUE(geometry.bits.occupancyUsable);
            moveStack.cply = static_cast<uint16_t>(1 + rng() % 30);
            const int32_t count = searchState.positionCount;
            const uint16_t deepest = searchState.maxPly;
            search.evaluate();
            const int16_t plain = searchState.nodeValue;
            const uint16_t plainDeepest = searchState.maxPly;
            searchState.positionCount = count;
            searchState.maxPly = deepest;
            search.evaluateSets(bitSets.occupancy);
            ASSERT_EQ(searchState.nodeValue, plain) << width << "x" << height << " corner " << corner << " mode "
                                        << mode << " trial " << trial;
            EXPECT_EQ(searchState.positionCount, count + 1);
            EXPECT_EQ(searchState.maxPly, plainDeepest);
            // The back-rank terms worked out from the masks, as where no table could be made.
            if (bitSets.patternMasks.rankTables) {
              ++withTables;
              bitSets.patternMasks.rankTables = false;
              searchState.positionCount = count;
              search.evaluateSets(bitSets.occupancy);
              ASSERT_EQ(searchState.nodeValue, plain) << width << "x" << height << " corner " << corner << " without tables";
              bitSets.patternMasks.rankTables = true;
            }
            // The patterns, not only the material and the sum, took part.
            const int base = evalTables.manTable[evalTables.whiteTotal] - evalTables.manTable[evalTables.blackTotal] + evalTables.kingTable[evalTables.pieceCount[WHITE_KING]] -
                             evalTables.kingTable[evalTables.pieceCount[BLACK_KING]] + searchState.positionalSum +
                             (engineParams.evalRndOffset != 0 ? evalNoise[(count + 1) & EVAL_NOISE_MASK] : 0);
            if (mode == NORMAL && evalTables.pieceCount[WHITE_KING] + evalTables.pieceCount[BLACK_KING] == 0 && plain != base) {
              ++differentFromPlainSum;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(differentFromPlainSum, 50);
  EXPECT_GT(withTables, 10000);
}

// The rank tables are made for the boards that are played most.
TEST(EvaluateSets, RankTablesForTheUsualBoards) {
  struct Shape {
    int16_t width, height, corner;
  };
  for (const Shape& shape : {Shape{8, 8, 1}, Shape{8, 8, 0}, Shape{10, 10, 1}, Shape{10, 10, 0}, Shape{6, 6, 1},
                             Shape{7, 9, 0}, Shape{10, 8, 1}}) {
    startEngine(shape.width, shape.height, shape.corner);
    search.buildOccupancy();
    EXPECT_TRUE(bitSets.patternMasks.rankTables) << shape.width << "x" << shape.height << " corner " << shape.corner;
  }
}
