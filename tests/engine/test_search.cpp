// The search's terminal values, ply costs, lone-piece endings and move ordering, with a
// node searched directly at a chosen ply.
#include <gtest/gtest.h>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

// The state a think leaves before its root, then one node at ply p.
void searchAt(uint16_t p, int16_t iq, int16_t used) {
  prepareNodeSearch(iq, used);
  moveStack.cply = p;
  search.searchNode();
}

int16_t evaluationNow() {
  search.countPieces();
  search.buildMaterialTables();
  search.buildPositionalTables();
  searchState.positionalSum = 0;
  search.evaluate();
  return searchState.nodeValue;
}

}  // namespace

struct TerminalCase {
  const char* name;
  GameMode mode;
  int16_t expected;
};

TEST(SearchTerminal, LastPieceAboutToBeTaken) {
  // BLACK to move at ply 3 can take WHITE's only piece.
  const TerminalCase cases[] = {{"normal", NORMAL, 3 - 32000}, {"kamikazi", KAMIKAZI, 32000 - 3}};
  for (const TerminalCase& c : cases) {
    startEngine(8, 8, 1, c.mode);
    placePieces({{4, 4, WHITE_MAN}, {5, 5, BLACK_MAN}, {7, 7, BLACK_MAN}}, BLACK);
    const Snapshot before = takeSnapshot();
    searchAt(3, 20, 0);
    EXPECT_EQ(searchState.nodeValue, c.expected) << c.name;
    EXPECT_EQ(searchState.positionCount, 0) << c.name;
    expectRestored(before);
  }
}

TEST(SearchTerminal, NoMoveLeft) {
  // WHITE's man on (7,1) is blocked by the black man on (8,2).
  const TerminalCase cases[] = {{"normal", NORMAL, 2 - 32000}, {"kamikazi", KAMIKAZI, 32000 - 2}};
  for (const TerminalCase& c : cases) {
    startEngine(8, 8, 1, c.mode);
    placePieces({{7, 1, WHITE_MAN}, {8, 2, BLACK_MAN}, {6, 6, BLACK_MAN}}, WHITE);
    searchAt(2, 20, 0);
    EXPECT_EQ(searchState.nodeValue, c.expected) << c.name;
    EXPECT_EQ(searchState.positionCount, 1) << c.name;
  }
}

TEST(SearchTerminal, KingRaceIsWonByTheFirstKing) {
  startEngine(8, 8, 1, KING_RACE);
  placePieces({{8, 2, WHITE_KING}, {5, 5, BLACK_MAN}, {3, 3, WHITE_MAN}}, BLACK);
  searchAt(4, 60, 0);
  EXPECT_EQ(searchState.nodeValue, 32000 - 4);
  EXPECT_EQ(searchState.positionCount, 0);
  placePieces({{1, 1, BLACK_KING}, {5, 5, BLACK_MAN}, {3, 3, WHITE_MAN}}, WHITE);
  searchAt(2, 60, 0);
  EXPECT_EQ(searchState.nodeValue, 2 - 32000);
}

TEST(SearchCost, PlyCostByNumberOfMoves) {
  const struct {
    uint16_t moves;
    int16_t cost;
  } cases[] = {{0, 0}, {1, 0}, {2, 9}, {3, 9}, {7, 11}, {8, 12}, {11, 12}, {20, 15}, {33, 18}};
  for (const auto& c : cases) EXPECT_EQ(plyCost(c.moves), c.cost) << c.moves;
}

TEST(SearchEndings, KingsAgainstALonePiece) {
  startEngine();
  engineParams.evalRndOffset = 0;
  // Three black kings against a white king, BLACK to move, past half the budget.
  placePieces({{1, 1, BLACK_KING}, {1, 3, BLACK_KING}, {1, 5, BLACK_KING}, {6, 6, WHITE_KING}}, BLACK);
  const int16_t threeKings = evaluationNow();
  const Snapshot before = takeSnapshot();
  searchAt(2, 20, 11);
  EXPECT_EQ(searchState.nodeValue, threeKings - 10000);
  EXPECT_EQ(searchState.positionCount, 1);
  expectRestored(before);
  // Before half the budget the node is searched.
  searchAt(2, 20, 10);
  EXPECT_GT(searchState.positionCount, 1);

  // Two kings against a king: searched while 3 x used <= 2 x budget, then settled at 300.
  placePieces({{1, 1, BLACK_KING}, {1, 3, BLACK_KING}, {6, 6, WHITE_KING}}, BLACK);
  const int16_t twoKings = evaluationNow();
  searchAt(2, 30, 20);   // 40 > 30, 60 <= 60
  EXPECT_GT(searchState.positionCount, 1);
  searchAt(2, 30, 21);   // 63 > 60
  EXPECT_EQ(searchState.nodeValue, twoKings - 300);
  EXPECT_EQ(searchState.positionCount, 1);

  // The same for WHITE's kings, and a lone man against two kings is lost outright.
  placePieces({{8, 2, WHITE_KING}, {8, 4, WHITE_KING}, {3, 3, BLACK_MAN}}, WHITE);
  const int16_t againstMan = evaluationNow();
  searchAt(2, 20, 11);
  EXPECT_EQ(searchState.nodeValue, againstMan + 10000);
  placePieces({{8, 2, WHITE_KING}, {8, 4, WHITE_KING}, {3, 3, BLACK_KING}}, WHITE);
  const int16_t againstKing = evaluationNow();
  searchAt(2, 30, 21);
  EXPECT_EQ(searchState.nodeValue, againstKing + 300);
}

TEST(SearchEndings, AnOverwhelmingEndingStaysInsideTheWindow) {
  // Three black kings and seventeen men against a lone white man on 10x10: the evaluation
  // alone is past -20000, so the ending's extra 10000 would meet the open window's bound.
  const char* lone = "BBBbbbbbbbbbbbbbbbbb...............w..............";
  startEngine(10, 10);
  placePosition(lone, BLACK);
  searchAt(2, 20, 11);
  EXPECT_EQ(searchState.positionCount, 1);
  EXPECT_GE(searchState.nodeValue, -30000);

  // Every reply of WHITE's lone man ends there, yet the root still records its best move.
  startEngine(10, 10);
  placePosition(lone, WHITE);
  runThink(0, 10);
  expectLegalChoice();
}

TEST(SearchOrdering, KillerFirstAndStableOrder) {
  startEngine();
  moveStack.rewind();
  moveStack.captureFound = 0;
  generateMoves(position, geometry, moveStack, WHITE);
  ASSERT_EQ(moveStack.moveCount, 7);
  int16_t from[8], to[8];
  for (uint16_t i = 1; i <= 7; ++i) {
    from[i] = moveStack.moves[i].from;
    to[i] = moveStack.moves[i].offset;
  }
  // All scores 0: the generation order stays.
  for (uint16_t k = 1; k <= 7; ++k) {
    moveStack.cmove = k;
    search.pickNextMove();
    EXPECT_EQ(moveStack.moves[k].from, from[k]);
    EXPECT_EQ(moveStack.moves[k].offset, to[k]);
  }
  moveStack.cply = 1;
  searchState.bestFrom[1] = from[5];
  searchState.bestDir[1] = to[5];
  position.color = WHITE;
  search.promoteKiller();
  EXPECT_EQ(moveStack.moves[5].score, 10000);
  moveStack.cmove = 1;
  search.pickNextMove();
  EXPECT_EQ(moveStack.moves[1].from, from[5]);
  EXPECT_EQ(moveStack.moves[1].offset, to[5]);
  // The other moves keep their order behind it.
  EXPECT_EQ(moveStack.moves[5].from, from[1]);
  position.color = BLACK;
  moveStack.moves[2].score = -10000;
  moveStack.cmove = 2;
  search.pickNextMove();
  EXPECT_EQ(moveStack.moves[2].score, -10000);
}

TEST(SearchCaptures, MultiJumpIsSearchedOneJumpPerPly) {
  startEngine();
  // A white man on (3,3) takes (4,4) and then (6,6), landing on (7,7); nothing else moves.
  placePieces({{3, 3, WHITE_MAN}, {4, 4, BLACK_MAN}, {6, 6, BLACK_MAN}, {1, 1, BLACK_KING},
               {8, 8, WHITE_KING}},
              WHITE);
  const Snapshot before = takeSnapshot();
  searchAt(2, 20, 0);
  expectRestored(before);
  // The best line holds the two jumps of the same man at plies 2 and 3.
  EXPECT_EQ(searchState.bestLine[2][2], at(5, 5) * 256 + at(3, 3));
  EXPECT_EQ(searchState.bestLine[2][3], at(7, 7) * 256 + at(5, 5));
}
