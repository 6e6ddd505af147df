// The search's own make and unmake against the rules' pair: on random positions of several
// board shapes, every listed step and jump (crownings and pieces taken included, and lists
// with holes) must leave the board and the lists as makeMove leaves them, the move's piece
// counts and the bit sets it writes as the board after the move has them, the positional
// balance moved by the tables' difference, and its unmake must give back the board and the
// lists exactly, which the node's frame (its counts and sets) then describes again; the
// jumps a piece goes on with are listed from the sets as the generator lists them.
#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <random>
#include <vector>
#include "engine/search_move.h"
#include "engine_fixture.h"
#include "rules/make_move.h"

namespace {

struct Position {
  std::array<int16_t, BOARD_CELLS> cells;
  PieceList white, black;

  bool operator==(const Position& o) const {
    return cells == o.cells && std::memcmp(&white, &o.white, sizeof white) == 0 &&
           std::memcmp(&black, &o.black, sizeof black) == 0;
  }
};

Position current() {
  Position s{};
  std::memcpy(s.cells.data(), position.board, sizeof position.board);
  s.white = position.whiteList;
  s.black = position.blackList;
  return s;
}

// The counts and the sets (by cell code, side to move first) as the board has them.
void expectCountsAndSetsOfTheBoard(PieceCounts counts, Side side, const std::array<SquareSet, 5>& sets) {
  std::array<int16_t, 6> n{};
  std::array<SquareSet, 6> of{};
  for (int i = 0; i < BOARD_CELLS; ++i) {
    if (geometry.bits.squareBit[i] == 0) continue;
    const int16_t code = position.board[i];
    if (code == EMPTY || (code >= BLACK_MAN && code <= WHITE_KING)) of[static_cast<size_t>(code)] |= geometry.bits.squareBit[i];
    if (code >= BLACK_MAN && code <= WHITE_KING) ++n[static_cast<size_t>(code)];
  }
  for (int16_t code = BLACK_MAN; code <= WHITE_KING; ++code) {
    EXPECT_EQ(counts.of(code), n[static_cast<size_t>(code)]) << "count of code " << code;
  }
  const Side other = opponent(side);
  const int codes[5] = {EMPTY, side, side + 1, other, other + 1};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(sets[i], of[static_cast<size_t>(codes[i])]) << "set of code " << codes[i];
  }
}

// WHITE's table values less BLACK's, as the balance counts them.
int balanceOfTheBoard() {
  int sum = 0;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    const int16_t code = position.board[i];
    if (code < BLACK_MAN || code > WHITE_KING) continue;
    sum += (code & WHITE) ? search.pieceTable(code)[i] : -search.pieceTable(code)[i];
  }
  return sum;
}

void fillRandomly(std::mt19937& rng) {
  fillRandomPosition(rng, 9, 5);
  search.countPieces();
  search.buildPositionalTables();
  search.buildOccupancy();
}

struct Seen {
  int steps = 0, jumps = 0, crownings = 0, goingOn = 0;
};

// The continuation jumps the search lists from the bit sets after a jump, against those
// generatePieceMoves lists on the board, in the window above the node's list.
template <Side SIDE>
void expectContinuationOfTheBoard(const NodeFrame& f, const TriedMove& m, Seen& seen) {
  StackedMove* const reply = f.moves + f.count;
  const uint16_t n = search.listContinuationJumps<SIDE>(m, reply);
  const std::vector<StackedMove> fromSets(reply + 1, reply + 1 + n);
  StackedMove* const list = moveStack.moves;
  const uint16_t count = moveStack.moveCount;
  moveStack.moves = reply;
  moveStack.moveCount = 0;
  moveStack.captureFound = 1;
  moveStack.pieceIndex = static_cast<int16_t>(m.index);
  generatePieceMoves(position, geometry, moveStack, SIDE, static_cast<int16_t>(m.to));
  ASSERT_EQ(moveStack.moveCount, n) << "continuation jumps from " << m.to;
  EXPECT_EQ(m.goesOn, n > 0);
  for (uint16_t i = 0; i < n; ++i) {
    const StackedMove& g = reply[i + 1];
    EXPECT_EQ(std::memcmp(&g, &fromSets[i], sizeof g), 0)
        << "continuation " << i + 1 << ": " << g.from << " by " << g.offset << " against " << fromSets[i].from
        << " by " << fromSets[i].offset;
  }
  seen.goingOn += n > 0;
  moveStack.moves = list;
  moveStack.moveCount = count;
}

// The search's pair on move k of the frame's list, the list holding jumps when CAPTURE.
template <Side SIDE, bool CAPTURE>
TriedMove makeAndUnmake(const NodeFrame& f, uint16_t k, Position& made, Seen& seen) {
  constexpr Side OTHER = opponent(SIDE);
  const int balanceBefore = balanceOfTheBoard();
  TriedMove m;
  search.workOutMove<SIDE, CAPTURE>(f, k, f.moves[k], m);
  search.makeOnPosition<SIDE, CAPTURE>(m);
  made = current();
  expectCountsAndSetsOfTheBoard(m.counts, SIDE, {m.empty, m.ownMen, m.ownKings, m.theirMen, m.theirKings});
  // The sets the make wrote for the reply's generators.
  expectCountsAndSetsOfTheBoard(
      m.counts, SIDE, {bitSets.occupancy[EMPTY], bitSets.occupancy[SIDE], bitSets.occupancy[SIDE + 1], bitSets.occupancy[OTHER], bitSets.occupancy[OTHER + 1]});
  // A man crowned keeps its man's table value at the square it reaches.
  if (!m.crowned) {
    EXPECT_EQ(m.sum - f.sum, balanceOfTheBoard() - balanceBefore);
  }
  if (m.mayContinue) expectContinuationOfTheBoard<SIDE>(f, m, seen);
  search.unmakeOnPosition<SIDE, CAPTURE>(m);
  return m;
}

template <Side SIDE>
void checkEveryMove(Seen& seen) {
  moveStack.rewind();
  moveStack.captureFound = 0;
  generateMoves(position, geometry, moveStack, SIDE);
  const bool jump = moveStack.captureFound != 0;
  // Not the root: no random balance, no reduction of later moves.
  const NodeArgs a{2, 0, 0, -OPEN_WINDOW, OPEN_WINDOW, false, moveStack.moves, PieceCounts::ofPieceCount(evalTables.pieceCount)};
  const NodeFrame f = search.takeFrame<SIDE>(a, moveStack.moveCount, 0, false);
  expectCountsAndSetsOfTheBoard(f.counts, SIDE, {f.empty, f.ownMen, f.ownKings, f.theirMen, f.theirKings});
  for (uint16_t k = 1; k <= f.count; ++k) {
    SCOPED_TRACE(testing::Message() << "move " << k << " from " << moveStack.moves[k].from << " by " << moveStack.moves[k].offset);
    const Position before = current();

    Position made;
    const TriedMove m = jump ? makeAndUnmake<SIDE, true>(f, k, made, seen) : makeAndUnmake<SIDE, false>(f, k, made, seen);
    EXPECT_TRUE(current() == before) << "the search's unmake";

    MoveUndo u{};
    makeMove(position, geometry, SIDE, moveStack.moves[k].from, moveStack.moves[k].offset, moveStack.moves[k].index, jump, u);
    EXPECT_TRUE(current() == made) << "the search's make against makeMove";
    EXPECT_EQ(u.crowned, m.crowned);
    unmakeMove(position, SIDE, jump, u);
    EXPECT_TRUE(current() == before) << "unmakeMove";
    if (::testing::Test::HasFailure()) return;

    ++(jump ? seen.jumps : seen.steps);
    seen.crownings += m.crowned;
  }
}

}  // namespace

TEST(SearchMove, MakesWhatTheRulesMakeAndUnmakesExactly) {
  struct Shape {
    int16_t width, height, corner;
  };
  const Shape shapes[] = {{8, 8, 1}, {8, 8, 0}, {10, 10, 1}, {7, 9, 0}, {9, 10, 1}, {10, 8, 1}, {5, 5, 1}};
  std::mt19937 rng(11);
  Seen seen;
  for (const Shape& shape : shapes) {
    startEngine(shape.width, shape.height, shape.corner);
    for (int trial = 0; trial < 80; ++trial) {
      SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " corner " << shape.corner
                                      << " trial " << trial);
      fillRandomly(rng);
      ASSERT_TRUE(geometry.bits.occupancyUsable);
      if (trial % 2 == 0) checkEveryMove<WHITE>(seen);
      else checkEveryMove<BLACK>(seen);
      if (HasFailure()) return;
    }
  }
  // The positions gave every kind of move.
  EXPECT_GT(seen.steps, 1000);
  EXPECT_GT(seen.jumps, 200);
  EXPECT_GT(seen.crownings, 20);
  EXPECT_GT(seen.goingOn, 20);
}
