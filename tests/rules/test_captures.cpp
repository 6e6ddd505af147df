// Capture priority: the valuation of whole sequences and the jumps kept.
#include <gtest/gtest.h>

#include <array>

#include "platform/headless/headless.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// White to move on an empty standard board with the pieces given by (row, column).
struct Piece {
  // Row comes before column, the order that put() takes.
  int16_t row, column, code;
};

// Leaves the white jumps of the given pieces in the move list, unvalued, for the caller to run a
// valuation on. The pieces must be on the board before the lists are built, and the lists before
// the moves are generated. A failed ASSERT returns from this helper only, so the calling test
// carries on.
void listWhiteJumps(const std::vector<Piece>& pieces) {
  emptyBoard(8, 8, 1, WHITE);
  for (const Piece& p : pieces) put(p.row, p.column, p.code);
  board.moveStack.rewind();
  buildPieceLists(board.position, board.geometry);
  board.moveStack.captureFound = 0;
  generateMoves(board.position, board.geometry, board.moveStack, WHITE);
  ASSERT_EQ(board.moveStack.captureFound, 1);
}

// Each case runs the valuation on a fresh position and checks which first jumps survive, in which
// order, and that board, ply and stack pointers come back unchanged.
TEST(KeepMaximumCaptures, PrecedenceOfSequences) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<std::array<int16_t, 4>> kept;   // from row, column, to row, column
    // The value of the best sequence as it would be at ply 0; the check below adds the ply in use.
    int16_t best;                               // above the ply offset
  };
  // In these cases a man taken counts 40 and a king 42, a capturing king adds 20 once for the
  // whole sequence, and 1 more is added when the first piece taken is a king. So two men taken by
  // a man give 80, one man taken by a king gives 60, and one king taken by a king gives 42 + 20 +
  // 1 = 63.
  const std::vector<Case> cases = {
      {"two pieces in a chain beat one",
       {{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {3, 7, WHITE_MAN}, {4, 6, BLACK_MAN}},
       {{1, 1, 3, 3}}, 80},
      {"a king capturing beats a man capturing as many",
       {{5, 5, WHITE_KING}, {6, 6, BLACK_MAN}, {2, 2, WHITE_MAN}, {3, 3, BLACK_MAN}},
       {{5, 5, 7, 7}}, 60},
      {"the king taken first decides between equal sequences",
       {{4, 6, WHITE_KING}, {5, 5, BLACK_MAN}, {7, 3, BLACK_KING}, {3, 5, BLACK_KING}, {3, 3, BLACK_MAN}},
       {{4, 6, 2, 4}}, 103},
      {"equal chains of different pieces are all kept in list order",
       {{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {1, 5, WHITE_MAN}, {2, 6, BLACK_MAN}},
       {{1, 5, 3, 7}, {1, 1, 3, 3}}, 40},
      {"more kings taken beat fewer",
       {{3, 3, WHITE_KING}, {4, 4, BLACK_MAN}, {2, 2, BLACK_KING}}, {{3, 3, 1, 1}}, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    listWhiteJumps(c.pieces);
    Board before;
    std::copy(std::begin(board.position.board), std::end(board.position.board), before);
    // A ply other than 0 shows that the value includes it, so the first case must give 3 + 80 =
    // 83, and that the ply is restored afterwards.
    board.moveStack.cply = 3;
    keepMaximumCaptures(board.position, board.geometry, board.moveStack);
    EXPECT_EQ(board.moveStack.cply, 3);
    EXPECT_EQ(board.moveStack.captureFound, 1);
    EXPECT_EQ(board.moveStack.bestSequenceValue, 3 + c.best);
    std::vector<ListedMove> expected;
    for (const auto& k : c.kept) {
      // Only the first jump of a sequence is listed, as a start cell and an offset: (1,1) to (3,3)
      // is 33 - 11 = 22.
      expected.push_back({at(k[0], k[1]), static_cast<int16_t>(at(k[2], k[3]) - at(k[0], k[1]))});
    }
    EXPECT_EQ(currentList(), expected);
    EXPECT_TRUE(std::equal(std::begin(board.position.board), std::end(board.position.board), before));
    // Both pointers must be back at the start of their arrays, or moves[k] would be read from
    // another window of the stack.
    EXPECT_EQ(board.moveStack.moves, board.moveStack.moveCells);
    EXPECT_EQ(board.moveStack.capValue, board.moveStack.capValueStack);
  }
}

TEST(KeepMaximumCaptures, ValuesOfTheKingsTwoSequences) {
  // Man then king: 40 + 42 + 20; king then man: 42 + 40 + 20 + 1.
  listWhiteJumps({{4, 6, WHITE_KING}, {5, 5, BLACK_MAN}, {7, 3, BLACK_KING},
                  {3, 5, BLACK_KING}, {3, 3, BLACK_MAN}});
  ASSERT_EQ(board.moveStack.moveCount, 2);
  board.moveStack.cply = 0;
  keepMaximumCapturesFrom(board.position, board.geometry, board.moveStack, at(4, 6));
  // Both values remain in their slots after the list has been cut to one move, so the losing
  // sequence can be checked as well. It goes over (5,5) and (7,3); the winning one goes over (3,5)
  // and (3,3).
  EXPECT_EQ(board.moveStack.capValueStack[1], 102);
  EXPECT_EQ(board.moveStack.capValueStack[2], 103);
  EXPECT_EQ(board.moveStack.moveCount, 1);
}

TEST(KeepMaximumCaptures, ACapturedPieceStaysInTheWay) {
  // A king on (4,4) circles four men; back on its own square it would meet the first
  // man again, but a piece taken earlier in the sequence cannot be jumped twice.
  listWhiteJumps({{4, 4, WHITE_KING}, {5, 5, BLACK_MAN}, {5, 7, BLACK_MAN}, {3, 7, BLACK_MAN},
                  {3, 5, BLACK_MAN}});
  ASSERT_EQ(board.moveStack.moveCount, 2);
  board.moveStack.cply = 0;
  keepMaximumCaptures(board.position, board.geometry, board.moveStack);
  // The fourth jump lands on (4,4), so the king's own starting square has to count as empty during
  // the sequence. A fifth capture would raise the value by another 40.
  EXPECT_EQ(board.moveStack.bestSequenceValue, 4 * 40 + 20);
  EXPECT_EQ(board.moveStack.moveCount, 2);   // around either way
  EXPECT_EQ(board.moveStack.moves[1].offset, board.geometry.jumpDownRight);
  EXPECT_EQ(board.moveStack.moves[2].offset, board.geometry.jumpUpRight);
}

TEST(KeepMaximumCaptures, ASingleJumpIsNotValued) {
  listWhiteJumps({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {3, 7, WHITE_MAN}});
  ASSERT_EQ(board.moveStack.moveCount, 1);
  // A marker that no valuation would produce here: if it survives, the lone jump was kept without
  // being valued.
  board.moveStack.capValueStack[1] = -77;
  keepMaximumCaptures(board.position, board.geometry, board.moveStack);
  EXPECT_EQ(board.moveStack.moveCount, 1);
  EXPECT_EQ(board.moveStack.capValueStack[1], -77);
  board.moveStack.cply = 0;
  // The variant for one piece does value a lone jump, hence the 40 in place of the marker. The man
  // on (3,7) has no jump, so asking for it leaves an empty list.
  keepMaximumCapturesFrom(board.position, board.geometry, board.moveStack, at(1, 1));
  EXPECT_EQ(board.moveStack.moveCount, 1);
  EXPECT_EQ(board.moveStack.capValueStack[1], 40);
  keepMaximumCapturesFrom(board.position, board.geometry, board.moveStack, at(3, 7));
  EXPECT_EQ(board.moveStack.moveCount, 0);
}

// The piece asked about is measured against the best of the whole side. The man on (3,7) can take
// one for 40, but the man on (1,1) takes two for 80. captureFound stays set, so an empty list here
// does not mean that the side has no capture.
TEST(KeepMaximumCapturesFrom, APieceThatTakesLessThanAnotherKeepsNothing) {
  listWhiteJumps({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {3, 7, WHITE_MAN},
                  {4, 6, BLACK_MAN}});
  board.moveStack.cply = 0;
  keepMaximumCapturesFrom(board.position, board.geometry, board.moveStack, at(3, 7));
  EXPECT_EQ(board.moveStack.moveCount, 0);
  EXPECT_EQ(board.moveStack.bestSequenceValue, 80);
  EXPECT_EQ(board.moveStack.captureFound, 1);
}

// The man on (6,2) lands on (8,4), from where a king could also take (7,5). Ending there makes it
// worth 40, equal to the man on (1,1), so both jumps are kept; going on would give 80 and leave
// one.
TEST(KeepMaximumCaptures, AManStopsOnItsCrowningRow) {
  // Crowned it could go on; as a man the sequence ends on row 8.
  listWhiteJumps({{6, 2, WHITE_MAN}, {7, 3, BLACK_MAN}, {7, 5, BLACK_MAN}, {1, 1, WHITE_MAN},
                  {2, 2, BLACK_MAN}});
  board.moveStack.cply = 0;
  keepMaximumCaptures(board.position, board.geometry, board.moveStack);
  EXPECT_EQ(board.moveStack.bestSequenceValue, 40);
  EXPECT_EQ(board.moveStack.moveCount, 2);
}

using KeepMaximumCapturesDeathTest = testing::Test;

// Each block runs in a child process, so its exit and its changes to the board do not reach the
// other tests. The man on (1,5) is there to give a second jump, since a list with a single jump is
// not valued and would never reach the limit.
TEST(KeepMaximumCapturesDeathTest, TooDeepASequenceStopsTheRun) {
  // A two-jump chain begun at ply 57 would pass the ply limit.
  EXPECT_EXIT(
      {
        headlessQueueKey(' ');
        listWhiteJumps({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {1, 5, WHITE_MAN},
                        {2, 6, BLACK_MAN}});
        board.moveStack.cply = 57;
        keepMaximumCaptures(board.position, board.geometry, board.moveStack);
      },
      testing::ExitedWithCode(3), "RECUR Ply overflow! Hit SPACE!");
  // With no key to come the stop does not wait for one.
  EXPECT_EXIT(
      {
        headlessReset();
        listWhiteJumps({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {1, 5, WHITE_MAN},
                        {2, 6, BLACK_MAN}});
        board.moveStack.cply = 57;
        keepMaximumCaptures(board.position, board.geometry, board.moveStack);
      },
      testing::ExitedWithCode(3), "RECUR Ply overflow! Hit SPACE!");
  // One ply lower the same chain must fit. Failed expectations in the child would not reach the
  // parent, so the exit code carries the result: 7 if one jump is kept with the value 56 + 80 =
  // 136, otherwise 8.
  EXPECT_EXIT(
      {
        listWhiteJumps({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {1, 5, WHITE_MAN},
                        {2, 6, BLACK_MAN}});
        board.moveStack.cply = 56;
        keepMaximumCaptures(board.position, board.geometry, board.moveStack);
        std::exit(board.moveStack.moveCount == 1 && board.moveStack.bestSequenceValue == 56 + 80 ? 7 : 8);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace
