// Material and piece-square tables of the root position, and the leaf evaluation's terms.
#include <gtest/gtest.h>
#include <vector>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

// A table read row by row over the playable squares, left to right.
std::vector<int16_t> readTable(const int16_t* table) {
  std::vector<int16_t> values;
  for (int16_t r = 1; r <= search.gameVariant.height; ++r) {
    for (int16_t c = 1; c <= search.gameVariant.width; ++c) {
      if (position.board[at(r, c)] != OFFBOARD) values.push_back(table[at(r, c)]);
    }
  }
  return values;
}

void prepareTables() {
  search.countPieces();
  search.buildMaterialTables();
  search.buildPositionalTables();
  searchState.positionalSum = 0;
}

int16_t evaluateNow() {
  search.evaluate();
  return searchState.nodeValue;
}

}  // namespace

TEST(Evaluation, StandardStartTables) {
  startEngine();
  prepareTables();
  EXPECT_EQ(evalTables.gamePhase, 100);
  const std::vector<int16_t> men = {110, 160, 160, 160, 120, 140, 140, 140, 120, 120, 120,
                                    120, 100, 110, 100, 90,  60,  70,  80,  70,  50,  50,
                                    50,  50,  130, 130, 130, 110, 110, 110, 110, 60};
  const std::vector<int16_t> kings = {30,  60,  80,  120, 100, 120, 120, 120, 60,  160, 160,
                                      120, 120, 170, 160, 80,  80,  160, 170, 120, 120, 160,
                                      160, 60,  120, 120, 120, 100, 120, 80,  60,  30};
  EXPECT_EQ(readTable(evalTables.whiteManTable), men);
  EXPECT_EQ(readTable(evalTables.whiteKingTable), kings);
  EXPECT_EQ(readTable(evalTables.blackKingTable), kings);
  // The black men's table is the white one turned round.
  std::vector<int16_t> turned(men.rbegin(), men.rend());
  EXPECT_EQ(readTable(evalTables.blackManTable), turned);
}

TEST(Evaluation, StartPositionIsBalancedBeforeNoise) {
  startEngine();
  prepareTables();
  engineParams.evalRndOffset = 0;
  searchState.positionCount = 0;
  EXPECT_EQ(evaluateNow(), 0);
  EXPECT_EQ(searchState.positionCount, 1);
  // With the noise, the offset is the entry of the position count after the increment.
  engineParams.evalRndOffset = 7;
  searchState.positionCount = 0;
  EXPECT_EQ(evaluateNow(), evalNoise[1]);
}

TEST(Evaluation, MaterialTablesAndTradingIncentive) {
  startEngine();
  placePosition("bbbbbbbbbbb.........wwwwwwwwwwww", WHITE);   // 12 against 11
  prepareTables();
  EXPECT_EQ(evalTables.manTable[0], -10000);
  EXPECT_EQ(evalTables.manTable[1], 1220);
  EXPECT_EQ(evalTables.manTable[11], 11 * 1220);
  EXPECT_EQ(evalTables.manTable[12], 12 * 1220 - 70);   // the side ahead keeps all its pieces
  EXPECT_EQ(evalTables.kingTable[0], -40);
  EXPECT_EQ(evalTables.kingTable[1], 580);
  EXPECT_EQ(evalTables.kingTable[3], 510 * 3 + 70);
  placePosition("bbbbbbbbbbbb.........wwwwwwwwwww", WHITE);
  prepareTables();
  EXPECT_EQ(evalTables.manTable[12], 12 * 1220 - 70);
  EXPECT_EQ(evalTables.manTable[11], 11 * 1220);
}

TEST(Evaluation, PhaseSwitchExchangesTheMensTables) {
  startEngine();
  // 16 pieces of 2 x 12: phase 66, the end game: men value advancing.
  placePosition("bbbbbbbb................wwwwwwww", WHITE);
  prepareTables();
  EXPECT_EQ(evalTables.gamePhase, 66);
  const int16_t backRowEnd = evalTables.whiteManTable[at(1, 3)];
  const int16_t farRowEnd = evalTables.whiteManTable[at(8, 4)];
  EXPECT_LT(backRowEnd, farRowEnd);
  // 17 pieces: phase 70, men stay back.
  placePosition("bbbbbbbbb...............wwwwwwww", WHITE);
  prepareTables();
  EXPECT_EQ(evalTables.gamePhase, 70);
  EXPECT_GT(evalTables.whiteManTable[at(1, 3)], evalTables.whiteManTable[at(8, 4)]);
}

TEST(Evaluation, KingsOfTheSideAheadAreDrawnToTheEnemy) {
  startEngine();
  // Black man on (6,4); white kings on (4,6) and (3,1): WHITE is ahead.
  placePosition("..........b......W.....W........", WHITE);
  prepareTables();
  const int16_t nearSquare = evalTables.whiteKingTable[at(7, 3)];
  const int16_t farSquare = evalTables.whiteKingTable[at(2, 2)];
  // The same with a second black man on (8,8): even material, no pull.
  placePosition("b.........b......W.....W........", WHITE);
  prepareTables();
  EXPECT_EQ(nearSquare - evalTables.whiteKingTable[at(7, 3)], 50);
  EXPECT_EQ(farSquare - evalTables.whiteKingTable[at(2, 2)], 0);
}

struct LeafCase {
  const char* name;
  const char* squares;
  GameMode mode;
  int16_t positional;   // positionalSum before the evaluation
  int16_t expected;
};

TEST(Evaluation, LeafTerms) {
  // A white king on (8,8) and a black king on (1,1) or (8,2): equal material.
  const LeafCase cases[] = {
      // Kings on both sides: three quarters, the quarter rounded toward minus infinity.
      {"both kings 1000", "W..............................B", NORMAL, 1000, 750},
      {"both kings -5", "W..............................B", NORMAL, -5, -3},
      // A black king in the bottom double corner (numbers 4 and 8: (8,2) and (7,1)) with
      // the other square empty costs the side ahead 210; here kings on both sides too.
      {"lone king corner", "...B...........................W", NORMAL, 500, (500 - 210) - ((500 - 210) >> 2)},
  };
  for (const LeafCase& c : cases) {
    startEngine(8, 8, 1, c.mode);
    placePosition(c.squares, WHITE);
    prepareTables();
    engineParams.evalRndOffset = 0;
    searchState.positionalSum = c.positional;
    search.evaluate();
    EXPECT_EQ(searchState.nodeValue, c.expected) << c.name;
  }
}

TEST(Evaluation, KamikaziNegatesAndPunishesTheLastPiece) {
  startEngine(8, 8, 1, KAMIKAZI);
  placePosition(".........b.b..........w.........", WHITE);
  prepareTables();
  engineParams.evalRndOffset = 0;
  const int normal = evalTables.manTable[1] - evalTables.manTable[2] + searchState.positionalSum;
  search.evaluate();
  // Back-rank and corner terms do not apply here; the value is -(normal) - 3000.
  EXPECT_EQ(searchState.nodeValue, -normal - 3000);
  search.gameVariant.mode = NORMAL;
  search.evaluate();
  EXPECT_EQ(searchState.nodeValue, normal);
}

TEST(Evaluation, CornerGroupsOfTheStandardBoard) {
  startEngine();
  EXPECT_EQ(geometry.corners.groups[TOP_LEFT].anchor, at(1, 3));
  EXPECT_EQ(geometry.corners.groups[TOP_LEFT].intruder, at(3, 1));
  EXPECT_EQ(geometry.corners.groups[TOP_LEFT].mates[0], at(1, 5));
  EXPECT_EQ(geometry.corners.groups[TOP_LEFT].mates[1], at(2, 4));
  EXPECT_EQ(geometry.corners.groups[TOP_RIGHT].anchor, at(1, 7));
  EXPECT_EQ(geometry.corners.groups[TOP_RIGHT].intruder, at(2, 8));
  EXPECT_EQ(geometry.corners.groups[TOP_RIGHT].mates[1], at(2, 6));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_LEFT].anchor, at(8, 2));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_LEFT].intruder, at(7, 1));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_LEFT].mates[1], at(7, 3));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_RIGHT].anchor, at(8, 6));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_RIGHT].intruder, at(6, 8));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_RIGHT].mates[0], at(8, 4));
  EXPECT_EQ(geometry.corners.groups[BOTTOM_RIGHT].mates[1], at(7, 5));
  ASSERT_TRUE(geometry.corners.topPair.set);
  EXPECT_EQ(geometry.corners.topPair.squares[0], at(1, 7));
  EXPECT_EQ(geometry.corners.topPair.squares[1], at(2, 8));
  ASSERT_TRUE(geometry.corners.bottomPair.set);
  EXPECT_EQ(geometry.corners.bottomPair.squares[0], at(8, 2));
  EXPECT_EQ(geometry.corners.bottomPair.squares[1], at(7, 1));
}
