// The search at its fixed limits: a node whose list would not fit on the move stack, a
// node at the last ply and one whose captures could not all be valued are leaves, and a
// capture that cannot go on at the top of the stack ends in one.
#include <gtest/gtest.h>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

// The state a think leaves before its root, with the move stack's window at `base`, then
// one node at ply p. The noise is off so that a leaf's value can be recomputed.
void searchAtBase(int base, uint16_t p, int16_t iq, int16_t used) {
  engineParams.evalRndOffset = 0;
  prepareNodeSearch(iq, used);
  moveStack.openMoveList(static_cast<uint16_t>(base));
  moveStack.cply = p;
  search.searchNode();
}

// evaluate() on the board as it stands, with the tables of the last searchAtBase.
int16_t boardLeafValue(int16_t sum) {
  search.countPieces();
  searchState.positionalSum = sum;
  search.evaluate();
  return searchState.nodeValue;
}

TEST(SearchBound, ANodeWhoseListWouldNotFitIsALeaf) {
  // Searched as usual, the start position at IQ 200 visits many positions; at the top of
  // the stack it is evaluated once where it stands.
  startEngine();
  placePosition("", WHITE);
  const Snapshot before = takeSnapshot();
  searchAtBase(MOVE_STACK_SIZE, 4, 200, 0);
  const int16_t value = searchState.nodeValue;
  EXPECT_EQ(searchState.positionCount, 1);
  EXPECT_EQ(moveStack.moveListBase(), MOVE_STACK_SIZE);
  expectRestored(before);
  EXPECT_EQ(value, boardLeafValue(0));

  // A side without a move loses, one entry below the top, where the node still fits; at
  // the top nothing is generated, and the node is not taken for one without moves.
  placePieces({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {3, 3, BLACK_MAN}}, WHITE);
  searchAtBase(MOVE_STACK_SIZE - 1, 4, 20, 0);
  EXPECT_EQ(searchState.nodeValue, 4 - WIN_VALUE);
  searchAtBase(MOVE_STACK_SIZE, 4, 20, 0);
  const int16_t top = searchState.nodeValue;
  EXPECT_EQ(top, boardLeafValue(0));
  EXPECT_GT(top, -30000);
}

TEST(SearchBound, ACaptureThatCannotGoOnAtTheTopEndsInALeaf) {
  // A white man's two-jump chain: (3,3) over (4,4) to (5,5), then over (6,6) to (7,7).
  startEngine();
  const int16_t from = at(3, 3), over = at(4, 4), to = at(5, 5);
  placePieces({{3, 3, WHITE_MAN}, {4, 4, BLACK_MAN}, {6, 6, BLACK_MAN}, {8, 2, BLACK_MAN}, {1, 7, WHITE_MAN}},
              WHITE);
  const Snapshot before = takeSnapshot();

  // With room, the second jump is searched a ply deeper.
  searchAtBase(0, 3, 20, 0);
  expectRestored(before);
  EXPECT_GT(searchState.maxPly, 4);

  // The one jump is listed in the last entry below the top; its continuation has no room,
  // so the position after the first jump is the leaf.
  searchAtBase(MOVE_STACK_SIZE - 1, 3, 20, 0);
  const int16_t value = searchState.nodeValue;
  const int32_t leaves = searchState.positionCount;
  const uint16_t deepest = searchState.maxPly;
  expectRestored(before);
  EXPECT_EQ(moveStack.moveListBase(), MOVE_STACK_SIZE - 1);
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(deepest, 4);

  position.board[from] = EMPTY;
  position.board[over] = EMPTY;
  position.board[to] = WHITE_MAN;
  const int16_t sum = static_cast<int16_t>(evalTables.whiteManTable[to] - evalTables.whiteManTable[from] + evalTables.blackManTable[over]);
  EXPECT_EQ(value, boardLeafValue(sum));
}

// A node with one capture whose child, past the depth budget, has nothing to capture.
void placeOneCapture() {
  startEngine();
  placePieces({{3, 3, WHITE_MAN}, {4, 4, BLACK_MAN}, {8, 8, BLACK_MAN}, {1, 1, WHITE_MAN}}, WHITE);
}

TEST(SearchBound, AtTheLastPlyANodeIsALeaf) {
  placeOneCapture();
  const Snapshot before = takeSnapshot();
  searchAtBase(0, MAX_PLY - 1, 20, 21);   // the child is at ply 60: allowed
  expectRestored(before);
  EXPECT_EQ(searchState.maxPly, MAX_PLY);
  EXPECT_GT(searchState.nodeValue, -30000);
  EXPECT_LT(searchState.nodeValue, 30000);

  // At ply 60 no move can be searched a ply deeper: the capture is not made.
  placeOneCapture();
  searchAtBase(0, MAX_PLY, 20, 21);
  const int16_t value = searchState.nodeValue;
  EXPECT_EQ(searchState.positionCount, 1);
  expectRestored(before);
  EXPECT_EQ(value, boardLeafValue(0));
}

// White to capture with two men: one takes a single man, the other three in a chain,
// (1,1) over (2,2), (4,4) and (6,6). Valued from ply p, the chain runs to ply p + 2.
void placeThreeJumpChain() {
  startEngine();
  placePieces({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {6, 6, BLACK_MAN},
               {1, 5, WHITE_MAN}, {2, 6, BLACK_MAN}},
              WHITE);
}

TEST(SearchBound, CapturesThatCouldOutrunTheValuationAreALeaf) {
  // Low enough for any sequence of the four black men: valued and searched, the chain
  // chosen and played one jump a ply.
  placeThreeJumpChain();
  const Snapshot before = takeSnapshot();
  searchAtBase(0, CAPTURE_PLY_LIMIT - 3, 20, 21);
  expectRestored(before);
  EXPECT_EQ(searchState.maxPly, CAPTURE_PLY_LIMIT);
  EXPECT_EQ(searchState.bestFrom[CAPTURE_PLY_LIMIT - 3], at(1, 1));

  // Two plies higher the chain would take the valuation past its last ply: the node is
  // valued where it stands instead.
  placeThreeJumpChain();
  searchAtBase(0, CAPTURE_PLY_LIMIT - 1, 20, 21);
  const int16_t value = searchState.nodeValue;
  EXPECT_EQ(searchState.positionCount, 1);
  expectRestored(before);
  EXPECT_EQ(value, boardLeafValue(0));
}

}  // namespace
