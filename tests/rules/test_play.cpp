// Playing moves on the game board: legality, chains, crowning and the record.
#include <gtest/gtest.h>

#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// White men on (1,1) and (1,7) can each take two men: (1,1) over (2,2) and (4,4), and
// (1,7) over (2,6) and then the same man on (4,4). A third white man only steps.
void twoChainsPosition() {
  // The two chains are (1,1) to (3,3) to (5,5), and (1,7) to (3,5) to (5,3). They compete for the
  // man on (4,4), so finishing one takes the second capture away from the other.
  emptyBoard(8, 8, 1, WHITE);
  put(1, 1, WHITE_MAN);
  put(2, 2, BLACK_MAN);
  put(4, 4, BLACK_MAN);
  put(1, 7, WHITE_MAN);
  put(2, 6, BLACK_MAN);
  // Its one step, to (4,2), serves as the plain move that must be refused while jumps exist.
  put(3, 1, WHITE_MAN);
  put(8, 8, BLACK_MAN);
}

TEST(FindLegalMove, CaptureObligationAndPriority) {
  twoChainsPosition();
  // A plain move while jumps exist.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(3, 1), at(4, 2)), 0);
  // The flag reports that a jump exists somewhere for the side, even when the move asked about is
  // refused.
  EXPECT_EQ(board.moveStack.captureFound, 1);
  // Both chains take two: either first jump is legal.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 1), at(3, 3)), 1);
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 7), at(3, 5)), 1);
  // The list is cut down to the piece asked about: the equally good jump of (1,1) is not in it.
  EXPECT_EQ(board.moveStack.moveCount, 1);
  // A to-square of -1 finds the piece's first legal move; nothing for other squares.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 1), -1), 1);
  EXPECT_EQ(board.moveStack.moves[1].from + board.moveStack.moves[1].offset, at(3, 3));
  // An empty square and then an opponent's man: neither has a legal move for White.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(5, 5), -1), 0);
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(2, 2), -1), 0);
}

TEST(PlayGameMove, AJumpTakingLessThanAnotherIsRefused) {
  emptyBoard(8, 8, 1, WHITE);
  put(1, 1, WHITE_MAN);
  put(2, 2, BLACK_MAN);
  put(4, 4, BLACK_MAN);
  put(3, 7, WHITE_MAN);
  put(4, 6, BLACK_MAN);
  std::string before = positionText();
  // This jump takes one man and lands on (5,5) with nothing more to take, while (1,1) can take
  // two. A return of 1 means refused, and then neither the board nor the record may change.
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(3, 7), at(5, 5)), 1);
  EXPECT_EQ(positionText(), before);
  EXPECT_EQ(board.gameRecord.recordCount, 0);
}

TEST(PlayGameMove, ATwoJumpChainIsTwoCallsAndTwoEntries) {
  twoChainsPosition();
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(1, 1), at(3, 3)), 0);
  EXPECT_EQ(board.position.captureContinues, 1);
  EXPECT_EQ(board.position.continuingSquare, at(3, 3));
  // A taken man leaves the board with its own jump, not at the end of the chain.
  EXPECT_EQ(board.position.board[at(2, 2)], EMPTY);
  EXPECT_EQ(board.position.board[at(3, 3)], WHITE_MAN);
  EXPECT_EQ(board.gameRecord.recordCount, 1);
  // Entries count from 1, and each jump of a chain gets its own from/to pair.
  EXPECT_EQ(board.gameRecord.record[1], recordEntry(at(1, 1), at(3, 3)));
  // The continuation is left listed for the computer.
  EXPECT_EQ(currentList(), (std::vector<ListedMove>{{at(3, 3), board.geometry.jumpDownRight}}));
  // During the chain only the jumping piece is considered.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(3, 3), -1), 1);
  EXPECT_EQ(board.moveStack.moveCount, 1);
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(3, 3), at(5, 5)), 0);
  EXPECT_EQ(board.position.captureContinues, 0);
  EXPECT_EQ(board.position.continuingSquare, 0);
  EXPECT_EQ(board.gameRecord.recordCount, 2);
  EXPECT_EQ(board.gameRecord.record[2], recordEntry(at(3, 3), at(5, 5)));
  EXPECT_EQ(board.position.board[at(4, 4)], EMPTY);
  // Belongs to the other chain, so it must survive this one.
  EXPECT_EQ(board.position.board[at(2, 6)], BLACK_MAN);
}

TEST(PlayGameMove, ChainAbandonedThenAnotherCapturingPieceIsRefused) {
  // After the first jump of (1,1), the man on (1,7) could take two; it must wait.
  twoChainsPosition();
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(1, 1), at(3, 3)), 0);
  ASSERT_EQ(board.position.captureContinues, 1);
  // The man on (1,7) still has both of its captures on the board, so it is the unfinished chain
  // that rules it out, not a shorter sequence.
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 7), -1), 0);
  EXPECT_EQ(board.moveStack.captureFound, 1);
  std::string before = positionText();
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(1, 7), at(3, 5)), 1);
  EXPECT_EQ(positionText(), before);
  EXPECT_EQ(board.gameRecord.recordCount, 1);
  // The refused attempt must not have ended the chain: the jumping man can still finish it.
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(3, 3), at(5, 5)), 0);
  EXPECT_EQ(board.position.captureContinues, 0);
}

TEST(PlayGameMove, AChainIsKeptToItsPieceWithTheRecordFull) {
  twoChainsPosition();
  board.gameRecord.recordCount = RECORD_LIMIT;
  // This entry ends on (7,7) while the chain will stand on (3,3). With no room to record the first
  // jump, the last entry says nothing about the chain, so the piece that must go on has to be
  // known from the position itself.
  board.gameRecord.record[RECORD_LIMIT] = recordEntry(at(8, 8), at(7, 7));   // a stale last entry
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(1, 1), at(3, 3)), 0);
  EXPECT_EQ(board.gameRecord.recordCount, RECORD_LIMIT);
  EXPECT_EQ(board.gameRecord.record[RECORD_LIMIT], recordEntry(at(8, 8), at(7, 7)));
  EXPECT_EQ(board.position.board[at(3, 3)], WHITE_MAN);
  // Refused just as it is with room in the record.
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(1, 7), at(3, 5)), 1);
  EXPECT_EQ(board.moveStack.captureFound, 1);
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(3, 3), at(5, 5)), 0);
  EXPECT_EQ(board.gameRecord.recordCount, RECORD_LIMIT);
  EXPECT_EQ(board.position.board[at(5, 5)], WHITE_MAN);
  // The last word of the array is still 0, so neither of the two unrecorded jumps was written
  // there.
  EXPECT_EQ(board.gameRecord.record[RECORD_WORDS - 1], 0);
}

TEST(PlayGameMove, TheChainMarkCountsOnlyOverAPieceOfTheSideToMove) {
  twoChainsPosition();
  // The cases here change nothing but continuingSquare, which shows that findLegalMove checks what
  // stands on that square before it restricts the choice to it.
  board.position.continuingSquare = at(3, 3);   // empty: no chain in progress
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 7), at(3, 5)), 1);
  board.position.continuingSquare = at(2, 2);   // the opponent's piece
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 7), at(3, 5)), 1);
  // One of White's own men: now it alone may move, although no jump has been played yet.
  board.position.continuingSquare = at(1, 1);
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 7), at(3, 5)), 0);
  EXPECT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, at(1, 1), at(3, 3)), 1);
}

TEST(PlayGameMove, CrowningByAStepAndByAJump) {
  emptyBoard(8, 8, 1, WHITE);
  put(7, 3, WHITE_MAN);
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(7, 3), at(8, 4)), 0);
  EXPECT_EQ(board.position.board[at(8, 4)], WHITE_KING);
  EXPECT_EQ(board.position.promotedCount, 1);
  EXPECT_EQ(board.position.captureContinues, 0);
  // Crowned by a jump, the man would have a king's jump next: the move ends anyway.
  emptyBoard(8, 8, 1, WHITE);
  put(6, 2, WHITE_MAN);
  put(7, 3, BLACK_MAN);
  // From (8,4) a king could take this man and land on (6,6). Crowning ends the turn, so it stays
  // and becomes the capture White must make later in this test.
  put(7, 5, BLACK_MAN);
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(6, 2), at(8, 4)), 0);
  EXPECT_EQ(board.position.board[at(8, 4)], WHITE_KING);
  EXPECT_EQ(board.position.board[at(7, 3)], EMPTY);
  EXPECT_EQ(board.position.promotedCount, 1);
  EXPECT_EQ(board.position.captureContinues, 0);
  EXPECT_EQ(board.position.continuingSquare, 0);
  // A black man is crowned on row 1; a king moving there is unchanged.
  board.position.color = BLACK;
  put(2, 2, BLACK_MAN);
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(2, 2), at(1, 1)), 0);
  EXPECT_EQ(board.position.board[at(1, 1)], BLACK_KING);
  board.position.color = WHITE;
  // The step to (7,3) is refused because the man on (7,5) can be taken.
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(8, 4), at(7, 3)), 1);   // the new king must take
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, at(8, 4), at(6, 6)), 0);
  // The count describes the latest move alone: it was 1 after the crowning jump and is 0 again
  // after a king's move.
  EXPECT_EQ(board.position.promotedCount, 0);
  EXPECT_EQ(board.position.board[at(6, 6)], WHITE_KING);
  // Counted since the second emptyBoard: the crowning jump, Black's step and the king's jump. The
  // refused step left no entry, and the step played on the first board is no longer counted.
  EXPECT_EQ(board.gameRecord.recordCount, 3);
}

TEST(PlayGameMove, PlayedButNotRecordedOnceTheRecordIsFull) {
  useVariant(8, 8, 12, 1);
  // Leaves exactly one free entry, so White's move fills the record and Black's finds it full.
  board.gameRecord.recordCount = RECORD_LIMIT - 1;
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[22], board.geometry.numberToSquare[18]), 0);
  EXPECT_EQ(board.gameRecord.recordCount, RECORD_LIMIT);
  EXPECT_EQ(board.gameRecord.record[RECORD_LIMIT], recordEntry(board.geometry.numberToSquare[22], board.geometry.numberToSquare[18]));
  board.position.color = BLACK;
  // A full record is no reason to refuse a move: it returns 0 and the man arrives on 15, while the
  // count and the last entry stay as White left them.
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[11], board.geometry.numberToSquare[15]), 0);
  EXPECT_EQ(board.gameRecord.recordCount, RECORD_LIMIT);
  EXPECT_EQ(board.position.board[board.geometry.numberToSquare[15]], BLACK_MAN);
  EXPECT_EQ(board.gameRecord.record[RECORD_LIMIT], recordEntry(board.geometry.numberToSquare[22], board.geometry.numberToSquare[18]));
}

// An entry packs two square indexes into 16 bits. 143 does not fit a signed byte, where it would
// read back as 143 - 256 = -113, so the squares have to be unpacked as unsigned values.
TEST(GameRecord, EntriesAboveIndex127KeepBothSquares) {
  uint16_t entry = recordEntry(143, 121);
  EXPECT_EQ(recordFrom(entry), 143);
  EXPECT_EQ(recordTo(entry), 121);
}

}  // namespace
