// The computer turn over the headless screen: book or think, capture sequences jump by
// jump, ESC, the game already over, and the statistics it leaves on the panel.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "book/book.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/engine.h"
#include "game/computer_turn.h"
#include "game/game_search.h"
#include "game/switches.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/record.h"

namespace {

using Piece = std::pair<int16_t, int16_t>;   // (column, row) on the board

int16_t at(Piece p) { return game.geometry.squareIndex(p.first, p.second); }

class ComputerTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    headlessReset();
    gameSearch.engineParams = EngineParams{};
    gameSearch.engineParams.level = 0;   // one search at the IQ setting: quick and repeatable
    game.reset();     // the computer's counters start again, as in a new game
    gameSearch.searchState.positionCount = 0;
    sound.soundOn = 1;
    display.displayKind = DISPLAY_VGA;
    gameVariant = GameVariant{};
    setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
    initGraphicsScreen();
    headlessSoundLog();
  }

  // An 8 x 8 position not from the start, with `side` to move and an empty record.
  void placePosition(GameVariant v, const std::vector<Piece>& pieces, const std::vector<int16_t>& codes,
                Side side) {
    gameVariant = v;
    setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
    for (int16_t n = 1; n <= game.geometry.playableCount; ++n) game.position.board[game.geometry.numberToSquare[n]] = EMPTY;
    for (size_t k = 0; k < pieces.size(); ++k) game.position.board[at(pieces[k])] = codes[k];
    game.position.fromStartPosition = 0;
    game.position.color = side;
  }
};

// The panel's text on one row, from the panel's column on.
std::string panelRow(int16_t row) {
  const std::string grid = headlessGridText();
  size_t start = 0;
  for (int16_t r = 1; r < row; ++r) start = grid.find('\n', start) + 1;
  const std::string line = grid.substr(start, grid.find('\n', start) - start);
  const size_t column = static_cast<size_t>(display.layout.panelColumn - 1);
  return line.size() > column ? line.substr(column) : "";
}

TEST_F(ComputerTurn, FirstMoveOfTheStandardGameComesFromTheBook) {
  // The book's move with the game's generator as the turn finds it, drawn as the turn draws.
  seedRandom(5);
  uint32_t generator = randomState;
  const int16_t bookMove =
      bookLookup({game.gameRecord, gameVariant, game.position.fromStartPosition, game.geometry.numberToSquare}, generator).bookMove;
  ASSERT_NE(bookMove, 0);
  computerTurn();
  EXPECT_EQ(randomState, generator);
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_EQ(game.computerMoveCount, 1);
  EXPECT_EQ(gameSearch.searchState.positionCount, 0);
  EXPECT_EQ(game.gameRecord.record[1], bookEntryToRecord(game.geometry.numberToSquare, bookMove));
  // Each figure on its own row of the panel; the best move in square numbers.
  const std::string best = "Best: " + std::to_string(bookMove / 100) + "-" + std::to_string(bookMove % 100);
  const std::pair<int16_t, std::string> rows[] = {
      {5, "#Mov: 1"}, {6, "#Sec: 0"}, {7, "Sec: 0"}, {8, "Pos: 0"}, {9, best}, {10, "Eval: 0"}};
  for (const auto& [row, text] : rows)
    EXPECT_EQ(panelRow(row).rfind(text, 0), 0u) << row << ": " << panelRow(row);
  EXPECT_EQ(panelRow(11), "");
  EXPECT_NE(headlessGridText().find("Best-line OFF. (CTRL-B enables)"), std::string::npos);
}

TEST_F(ComputerTurn, OpeningBookOffIsNotConsulted) {
  gameSearch.engineParams.openingBookMode = 0;
  computerTurn();
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_GT(gameSearch.searchState.positionCount, 0);
  EXPECT_EQ(game.computerMoveCount, 1);
}

// A book line that does not fit the board: the sweep, then a searched move (whose live
// display writes over "Bad Book!").
TEST_F(ComputerTurn, BookMoveTheRulesRefuseIsSearchedInstead) {
  game.gameRecord.record[1] = bookEntryToRecord(game.geometry.numberToSquare, 2319);
  game.gameRecord.record[2] = bookEntryToRecord(game.geometry.numberToSquare, 1014);
  game.gameRecord.recordCount = 2;   // the board still stands at the start: 19-10 has nothing to jump
  computerTurn();
  EXPECT_NE(headlessSoundLog().find("sweep"), std::string::npos);
  EXPECT_GT(gameSearch.searchState.positionCount, 0);
  ASSERT_EQ(game.gameRecord.recordCount, 3);
  EXPECT_NE(game.gameRecord.record[3], bookEntryToRecord(game.geometry.numberToSquare, 1910));
  EXPECT_EQ(game.computerMoveCount, 1);
}

// Two jumps in one turn: two record entries, one computer move, the side unchanged.
TEST_F(ComputerTurn, CaptureSequenceJumpByJump) {
  placePosition(GameVariant{}, {{4, 6}, {3, 5}, {3, 3}, {7, 1}},
           {BLACK_MAN, WHITE_MAN, WHITE_MAN, WHITE_MAN}, BLACK);
  computerTurn();
  ASSERT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(game.gameRecord.record[1], recordEntry(at({4, 6}), at({2, 4})));
  EXPECT_EQ(game.gameRecord.record[2], recordEntry(at({2, 4}), at({4, 2})));
  EXPECT_EQ(game.position.board[at({4, 2})], BLACK_MAN);
  EXPECT_EQ(game.position.board[at({3, 5})], EMPTY);
  EXPECT_EQ(game.position.board[at({3, 3})], EMPTY);
  EXPECT_EQ(game.position.captureContinues, 0);
  EXPECT_EQ(game.computerMoveCount, 1);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_TRUE(headlessGridContains("#Mov: 1"));
}

// The user made the first jump of a chain and left it; the computer must go on with that
// piece, although another white man could capture now and would be listed first.
TEST_F(ComputerTurn, ChainInProgressGoesOnWithTheJumpingPiece) {
  placePosition(GameVariant{}, {{2, 2}, {1, 5}, {3, 3}, {5, 5}, {2, 6}, {8, 8}},
           {WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, BLACK_MAN, BLACK_MAN}, WHITE);
  ASSERT_EQ(playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, at({2, 2}), at({4, 4})), 0);
  ASSERT_EQ(game.position.captureContinues, 1);
  computerTurn();
  ASSERT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(game.gameRecord.record[2], recordEntry(at({4, 4}), at({6, 6})));
  EXPECT_EQ(game.position.board[at({1, 5})], WHITE_MAN);
  EXPECT_EQ(game.position.board[at({2, 6})], BLACK_MAN);
  EXPECT_EQ(game.position.color, WHITE);
}

// A man crowned by its jump stops there, though as a king it could jump again.
TEST_F(ComputerTurn, AManCrownedByItsJumpEndsTheMove) {
  placePosition(GameVariant{}, {{5, 3}, {4, 2}, {2, 2}}, {BLACK_MAN, WHITE_MAN, WHITE_MAN}, BLACK);
  computerTurn();
  ASSERT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(game.gameRecord.record[1], recordEntry(at({5, 3}), at({3, 1})));
  EXPECT_EQ(game.position.board[at({3, 1})], BLACK_KING);
  EXPECT_EQ(game.position.board[at({2, 2})], WHITE_MAN);
  EXPECT_EQ(game.position.captureContinues, 0);
  EXPECT_EQ(game.computerMoveCount, 1);
  EXPECT_EQ(game.position.color, BLACK);
}

TEST_F(ComputerTurn, KingRaceWithAKingOnTheBoardMakesNoMove) {
  GameVariant race;
  race.mode = KING_RACE;
  placePosition(race, {{2, 8}, {5, 5}, {4, 4}}, {WHITE_KING, BLACK_MAN, WHITE_MAN}, BLACK);
  computerTurn();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.computerMoveCount, 0);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_NE(headlessSoundLog().find("sweep"), std::string::npos);
}

TEST_F(ComputerTurn, NoLegalMoveMakesNoMove) {
  placePosition(GameVariant{}, {{1, 1}, {2, 2}, {3, 3}}, {BLACK_MAN, WHITE_MAN, WHITE_MAN}, BLACK);
  computerTurn();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.computerMoveCount, 0);
}

// ESC read just before the book move is played: no move, the turn passed once, automatic
// play off, the noise, and the ESC presses behind it swallowed.
TEST_F(ComputerTurn, EscapeBeforeTheBookMoveAbandonsIt) {
  game.autoPlay = true;
  headlessQueueKey(27);
  headlessQueueKey(27);
  headlessQueueKey('g');
  computerTurn();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_FALSE(game.autoPlay);
  EXPECT_EQ(game.computerMoveCount, 0);
  EXPECT_NE(headlessSoundLog().find("noise"), std::string::npos);
  EXPECT_EQ(headlessQueuedKeys(), 0);
}

// A timed think abandoned by ESC: nothing played, the turn passed once, the noise.
TEST_F(ComputerTurn, EscapeDuringATimedThinkGivesTheMoveBack) {
  gameSearch.engineParams.level = 1;
  placePosition(GameVariant{}, {{2, 2}, {4, 2}, {6, 2}, {3, 7}, {5, 7}, {7, 7}},
           {WHITE_MAN, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, BLACK_MAN}, WHITE);
  headlessQueueKey(27);
  computerTurn();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_EQ(game.computerMoveCount, 0);
  EXPECT_EQ(game.computerSeconds, 0);
  EXPECT_NE(headlessSoundLog().find("noise"), std::string::npos);
  EXPECT_FALSE(headlessGridContains("#Mov:"));
}

// The figures of a timed think on the panel, and the game's thinking time summed.
TEST_F(ComputerTurn, TimedThinkStatistics) {
  gameSearch.engineParams.level = 1;
  placePosition(GameVariant{}, {{2, 2}, {4, 2}, {6, 2}, {3, 7}, {5, 7}, {7, 7}},
           {WHITE_MAN, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, BLACK_MAN}, WHITE);
  computerTurn();
  ASSERT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(game.computerMoveCount, 1);
  EXPECT_GT(gameSearch.searchState.positionCount, 0);
  EXPECT_EQ(game.computerSeconds, game.moveSeconds);
  const std::string pos = "Pos: " + std::to_string(gameSearch.searchState.positionCount);
  const std::string sec = "Sec: " + std::to_string(game.moveSeconds);
  EXPECT_TRUE(headlessGridContains(pos.c_str())) << headlessGridText();
  EXPECT_TRUE(headlessGridContains(sec.c_str()));
  game.position.color = BLACK;
  computerTurn();
  EXPECT_EQ(game.computerMoveCount, 2);
  EXPECT_TRUE(headlessGridContains("#Mov: 2"));
  const std::string total = "#Sec: " + std::to_string(game.computerSeconds);
  EXPECT_TRUE(headlessGridContains(total.c_str()));
}

// A timed think that starts just before midnight counts the same seconds as any other.
TEST_F(ComputerTurn, AThinkAcrossMidnightKeepsItsSeconds) {
  for (int32_t startTicks : {0, TICKS_PER_DAY - 10}) {
    headlessReset(startTicks);
    gameSearch.engineParams.level = 1;
    game.computerSeconds = 0;
    game.computerMoveCount = 0;
    game.gameRecord.recordCount = 0;
    placePosition(GameVariant{}, {{2, 2}, {4, 2}, {6, 2}, {3, 7}, {5, 7}, {7, 7}},
             {WHITE_MAN, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, BLACK_MAN}, WHITE);
    computerTurn();
    ASSERT_EQ(game.gameRecord.recordCount, 1) << startTicks;
    EXPECT_GE(game.moveSeconds, 0) << startTicks;
    EXPECT_LE(game.moveSeconds, 3) << startTicks;
    EXPECT_GT(gameSearch.engineParams.iqLevel, 20) << startTicks;   // deepened, not stopped at once
    EXPECT_TRUE(headlessGridContains(("#Sec: " + std::to_string(game.moveSeconds)).c_str())) << startTicks;
  }
}

TEST_F(ComputerTurn, BestLineStateFillsTheBottomRow) {
  for (int16_t on : {int16_t{1}, int16_t{0}}) {
    game.bestLineOn = on;
    showBestLineState();
    const std::string grid = headlessGridText();
    const std::string want = on ? "Best-line ON. (CTRL-B disables)" : "Best-line OFF. (CTRL-B enables)";
    size_t last = grid.rfind('\n', grid.size() - 2);
    EXPECT_EQ(grid.substr(last + 1), want + "\n");
    EXPECT_EQ(display.textCursorRow, display.layout.screenRows);
  }
}

}  // namespace
