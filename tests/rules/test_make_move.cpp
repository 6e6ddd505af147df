// The make and unmake pair: what a move changes on the board and in the lists, and that
// taking it back restores both exactly.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "rules/make_move.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// The part of the position that a move and its undo are compared on: all cells and both piece
// lists. The side to move is not in it.
struct Snapshot {
  Board cells;
  PieceList white;
  PieceList black;
};

Snapshot snapshot() {
  Snapshot s{};
  std::memcpy(s.cells, board.position.board, sizeof board.position.board);
  s.white = board.position.whiteList;
  s.black = board.position.blackList;
  return s;
}

// Compares the lists over their full size and not just up to their counts, so a changed entry
// behind the closing 0 also counts as a difference.
bool samePosition(const Snapshot& a, const Snapshot& b) {
  return std::memcmp(a.cells, b.cells, sizeof a.cells) == 0 &&
         std::memcmp(&a.white, &b.white, sizeof a.white) == 0 &&
         std::memcmp(&a.black, &b.black, sizeof a.black) == 0;
}

// Every listed move of every case is made and taken back, with and without the lists.
TEST(MakeMove, EveryListedMoveChangesWhatItShouldAndUnmakesExactly) {
  struct Piece {
    int16_t row, column, code;
  };
  struct Case {
    const char* name;
    Side side;
    std::vector<Piece> pieces;   // none: the start position
  } cases[] = {
      {"white steps from the start", WHITE, {}},
      {"black steps from the start", BLACK, {}},
      {"a man takes a man", WHITE, {{3, 3, WHITE_MAN}, {4, 4, BLACK_MAN}}},
      {"a man jumps onto its far row", WHITE, {{6, 6, WHITE_MAN}, {7, 7, BLACK_MAN}}},
      {"a man steps onto its far row", WHITE, {{7, 3, WHITE_MAN}, {2, 2, BLACK_MAN}}},
      {"a king takes a king", WHITE, {{5, 5, WHITE_KING}, {6, 4, BLACK_KING}}},
      {"a black man takes forward", BLACK, {{6, 6, BLACK_MAN}, {5, 5, WHITE_MAN}}},
      {"a black man is crowned by a jump", BLACK, {{3, 3, BLACK_MAN}, {2, 2, WHITE_MAN}}},
  };
  // Counted over all cases, so that the checks on crowning and capturing cannot pass merely
  // because no such move was listed.
  int crownings = 0;
  int jumps = 0;
  for (const Case& c : cases) {
    if (c.pieces.empty()) {
      useVariant(8, 8, 12, 1);
      // Set after useVariant, which leaves White to move.
      board.position.color = c.side;
    } else {
      emptyBoard(8, 8, 1, c.side);
      for (const Piece& piece : c.pieces) put(piece.row, piece.column, piece.code);
    }
    buildPieceLists(board.position, board.geometry);
    board.moveStack.rewind();
    board.moveStack.captureFound = 0;
    generateMoves(board.position, board.geometry, board.moveStack, c.side);
    ASSERT_GT(board.moveStack.moveCount, 0) << c.name;
    // Taken once for the whole list: every undo must lead back to it, so each move starts from the
    // same position.
    const Snapshot before = snapshot();
    for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) {
      // A list holds either jumps or steps, never both, so one flag serves for all its moves.
      const bool jump = board.moveStack.captureFound != 0;
      MoveUndo u{};
      makeMove(board.position, board.geometry, c.side, board.moveStack.moves[k].from, board.moveStack.moves[k].offset, board.moveStack.moves[k].index, jump, u);
      crownings += u.crowned;
      jumps += jump;
      EXPECT_EQ(board.position.board[u.from], EMPTY);
      // Only a man can be crowned. The lowest bit of a piece code is 0 for a man and 1 for a king,
      // which is why crowning adds 1 to the code below.
      EXPECT_EQ(u.crowned, board.geometry.promotionRow[u.to] && (u.mover & 1) == 0) << c.name << " move " << k;
      EXPECT_EQ(board.position.board[u.to], u.crowned ? u.mover + 1 : u.mover);
      EXPECT_EQ(pieceListOf(board.position, c.side).squares[u.index], u.to);
      if (jump) {
        EXPECT_EQ(board.position.board[u.over], EMPTY);
        // The captured piece leaves a 0 in its slot and the list is not closed up, so the indexes
        // stored with the other moves stay valid.
        EXPECT_EQ(pieceListOf(board.position, opponent(c.side)).squares[u.capturedSlot], 0);
      }
      // Needs the same side and jump flag as the make, together with the undo record that it
      // filled.
      unmakeMove(board.position, c.side, jump, u);
      EXPECT_TRUE(samePosition(before, snapshot())) << c.name << " move " << k;

      MoveUndo boardOnly{};
      // The form without lists changes the board alone, so the white list must still match the
      // snapshot while the move stands.
      makeMove<false>(board.position, board.geometry, c.side, board.moveStack.moves[k].from, board.moveStack.moves[k].offset, board.moveStack.moves[k].index, jump, boardOnly);
      EXPECT_EQ(std::memcmp(&board.position.whiteList, &before.white, sizeof board.position.whiteList), 0);
      unmakeMove<false>(board.position, c.side, jump, boardOnly);
      EXPECT_TRUE(samePosition(before, snapshot())) << c.name << " move " << k;
    }
  }
  // The four are one jump by White, the two steps from (7,3) and one jump by Black. The five jumps
  // come one from each capture case.
  EXPECT_GE(crownings, 4);   // the cases hold crowning steps and jumps
  EXPECT_GE(jumps, 5);
}

}  // namespace
