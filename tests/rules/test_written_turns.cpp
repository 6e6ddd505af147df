// Turns written as people write them: a capture given from-to or with some of its landing
// squares is matched against the legal turns, and the rest of the game settles a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/moves.h"
#include "rules/record.h"
#include "rules/written_turns.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

constexpr int ENTRY_LIMIT = 1000;

// A white man on 23 facing black men on 11, 12, 19 and 20: it takes two of them either by
// 23x16x7 or by 23x14x7, and only the men left behind tell which.
const std::string DIAMOND = "..........bb......bb..w.........";

void startFrom(const std::string& squares, Side side) {
  useVariant(8, 8, 12, 1);
  setPosition(squares, side);
  board.gameRecord.recordCount = 0;
  board.position.continuingSquare = 0;
  board.position.fromStartPosition = 0;
}

std::vector<WrittenTurn> written(std::initializer_list<const char*> texts) {
  std::vector<WrittenTurn> turns;
  for (const char* text : texts) {
    turns.emplace_back();
    EXPECT_TRUE(parseWrittenTurn(text, turns.back())) << text;
  }
  return turns;
}

}  // namespace

TEST(WrittenTurns, ParsesSquareNumbersJoinedByHyphensOrCrosses) {
  struct Case {
    const char* text;
    std::vector<int16_t> numbers;   // empty: refused
  };
  const Case cases[] = {
      {"22-18", {22, 18}}, {"11x27", {11, 27}}, {"23x14x5", {23, 14, 5}}, {"21x17", {21, 17}},
      {"22", {}},          {"22-", {}},          {"-18", {}},              {"22--18", {}},
      {"22_18", {}},       {"1000-1", {}},       {"", {}},                 {"22-18 ", {}},
  };
  for (const Case& c : cases) {
    WrittenTurn turn;
    const bool parsed = parseWrittenTurn(c.text, turn);
    EXPECT_EQ(parsed, !c.numbers.empty()) << c.text;
    if (parsed) {
      EXPECT_EQ(turn.numbers, c.numbers) << c.text;
    }
  }
}

TEST(WrittenTurns, AFromToCaptureIsSettledByTheMovesAfterIt) {
  struct Case {
    std::initializer_list<const char*> turns;
    const char* taken;   // the capture the record holds
    bool unsettled;
  };
  const Case cases[] = {
      {{"23x7", "11-15"}, "23x16x7", false},    // 11 is still there: the men on 20 and 12 went
      {{"23x7", "12-16"}, "23x14x7", false},    // the second in generation order, chosen by 12-16
      {{"23x7"}, "23x16x7", true},              // the game's last move: the first, with a note
      {{"23x14x7", "12-16"}, "23x14x7", false}, // every landing square written: no choice at all
  };
  for (const Case& c : cases) {
    startFrom(DIAMOND, WHITE);
    const std::vector<WrittenTurn> turns = written(c.turns);
    const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, turns, ENTRY_LIMIT);
    EXPECT_EQ(result.failedTurn, -1) << result.reason;
    const std::string taken = std::to_string(board.geometry.squareNumber[recordFrom(board.gameRecord.record[1])]) + "x" +
                              std::to_string(board.geometry.squareNumber[recordTo(board.gameRecord.record[1])]) + "x" +
                              std::to_string(board.geometry.squareNumber[recordTo(board.gameRecord.record[2])]);
    EXPECT_EQ(taken, c.taken) << *c.turns.begin();
    ASSERT_EQ(result.unsettled.size(), c.unsettled ? 1u : 0u);
    if (c.unsettled) {
      EXPECT_EQ(result.unsettled[0].candidates, "23x16x7 and 23x14x7");
    }
    EXPECT_EQ(board.gameRecord.recordCount, static_cast<int16_t>(2 + (c.turns.size() - 1)));
    EXPECT_EQ(board.position.color, c.turns.size() % 2 == 1 ? BLACK : WHITE);
  }
}

TEST(WrittenTurns, TheSeparatorDoesNotHaveToFitTheMove) {
  useVariant(8, 8, 12, 1);
  board.gameRecord.recordCount = 0;
  // A step written with a cross, a capture with hyphens.
  const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, written({"22x18", "9-13", "18-9"}), ENTRY_LIMIT);
  EXPECT_EQ(result.failedTurn, -1) << result.reason;
  EXPECT_EQ(board.gameRecord.recordCount, 3);
  EXPECT_EQ(board.position.board[board.geometry.numberToSquare[13]], EMPTY);
}

TEST(WrittenTurns, CapturesTakingTheSamePiecesAreOne) {
  // A white king on 3 can run its loop of four captures either way round: 3x3 is both.
  startFrom(".bW..bb......Bb.....b...........", WHITE);
  const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, written({"3x3"}), ENTRY_LIMIT);
  EXPECT_EQ(result.failedTurn, -1);
  EXPECT_TRUE(result.unsettled.empty());
  EXPECT_EQ(board.gameRecord.recordCount, 4);
  EXPECT_EQ(board.geometry.squareNumber[recordTo(board.gameRecord.record[1])], 12);   // the first in generation order
}

TEST(WrittenTurns, RefusalsSayWhatIsWrong) {
  struct Case {
    const char* position;
    const char* turn;
    const char* reason;
  };
  // White man on 23, black men on 19 and 10: the only turn is 23x14x5.
  const char* chain = ".........b........b...w.........";
  const Case cases[] = {
      {chain, "23x14", "stops before the capture is complete"},
      {chain, "23x14x5x1", "goes on after the turn has ended"},
      {chain, "23-20", "is illegal"},           // a step while a capture is due
      {chain, "23x10x5", "is illegal"},      // 10 is not a landing square
      {chain, "23x5x14", "goes on after the turn has ended"},   // 23x5 is the whole turn
      {chain, "23x33", "names a square outside 1 to 32"},
      {chain, "0-5", "names a square outside 1 to 32"},
  };
  for (const Case& c : cases) {
    startFrom(c.position, WHITE);
    std::vector<int16_t> cells(board.position.board, board.position.board + BOARD_CELLS);
    const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, written({c.turn}), ENTRY_LIMIT);
    EXPECT_EQ(result.failedTurn, 0) << c.turn;
    EXPECT_EQ(result.reason, c.reason) << c.turn;
    EXPECT_EQ(board.gameRecord.recordCount, 0) << c.turn;
    EXPECT_EQ(std::vector<int16_t>(board.position.board, board.position.board + BOARD_CELLS), cells) << c.turn;
  }
}

TEST(WrittenTurns, StopsBeforeATurnThatPassesTheEntryLimit) {
  useVariant(8, 8, 12, 1);
  board.gameRecord.recordCount = 0;
  const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, written({"22-18", "9-13", "18x9"}), 2);
  EXPECT_EQ(result.failedTurn, 2);
  EXPECT_TRUE(result.tooLong);
  EXPECT_EQ(board.gameRecord.recordCount, 2);
}

TEST(WrittenTurns, TheGamesEndEndsTheRecord) {
  struct Case {
    int16_t width, height, men, corner;
    GameMode mode;
    const char* position;   // nullptr: the variant's start
    std::initializer_list<const char*> turns;
    int played;             // turns played before the refused one
    const char* reason;
  };
  const Case cases[] = {
      // White crowns at 3-1 and has won the race; black's 4-6 comes after it.
      {5, 4, 2, 1, KING_RACE, nullptr, {"9-6", "1-4", "6-3", "2-5", "3-1", "4-6", "1-3"}, 5,
       "comes after the game's end: white has won"},
      // 23x14x5 takes black's last men: black, without a move, has lost.
      {8, 8, 12, 1, NORMAL, ".........b........b...w.........", {"23x14x5", "5-1"}, 1,
       "comes after the game's end: white has won"},
      // The same in kamikazi mode: black, without a move, has won.
      {8, 8, 12, 1, KAMIKAZI, ".........b........b...w.........", {"23x14x5", "5-1"}, 1,
       "comes after the game's end: black has won"},
  };
  for (const Case& c : cases) {
    useVariant(c.width, c.height, c.men, c.corner);
    board.variant.mode = c.mode;
    if (c.position != nullptr) setPosition(c.position, WHITE);
    board.gameRecord.recordCount = 0;
    board.position.continuingSquare = 0;
    const WrittenGameResult result = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, written(c.turns), ENTRY_LIMIT);
    EXPECT_EQ(result.failedTurn, c.played) << *c.turns.begin();
    EXPECT_EQ(result.reason, c.reason) << *c.turns.begin();
    EXPECT_EQ(board.gameRecord.recordCount, c.played + (c.position != nullptr ? 1 : 0)) << *c.turns.begin();
  }
  board.variant.mode = NORMAL;
}
