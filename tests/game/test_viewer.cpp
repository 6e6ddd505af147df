// Undo, the silent rebuild and loading stored games, on the real rules.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "display/board_draw.h"
#include "display/video.h"
#include "game/viewer.h"
#include "platform/headless/headless.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "test_game_file_fixtures.h"
#include "game/switches.h"

namespace {

namespace fs = std::filesystem;

int16_t at(int16_t column, int16_t row) { return game.geometry.squareIndex(column, row); }
int entry(int16_t from, int16_t to) { return from * 256 + to; }

// The standard game as a new game starts it, whatever an earlier test left behind.
void standardGame() {
  gameVariant = GameVariant{};
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  game.position.color = WHITE;
  game.position.captureContinues = 0;
  game.moveStack.cply = 0;
  game.gameRecord.gameComment[0] = 0;
}

// Plays one whole turn of plain moves or jumps and passes the move, as the game loop does.
void playTurn(std::initializer_list<std::pair<int16_t, int16_t>> steps) {
  for (auto [from, to] : steps) ASSERT_EQ(playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, from, to), 0) << from << "-" << to;
  ASSERT_EQ(game.position.captureContinues, 0);
  game.position.color = opponent(game.position.color);
}

std::vector<int16_t> cells() { return std::vector<int16_t>(game.position.board, game.position.board + BOARD_CELLS); }

struct Placed {
  int16_t column, row, code;
};

// The standard board emptied, then the given pieces placed, made the record's start. The
// squares are worked out here, on the standard board, not on whatever board came before.
void positionGame(std::initializer_list<Placed> pieces, Side side) {
  standardGame();
  for (int i = 0; i < BOARD_CELLS; ++i)
    if (game.position.board[i] != OFFBOARD) game.position.board[i] = EMPTY;
  for (const Placed& p : pieces) game.position.board[at(p.column, p.row)] = p.code;
  game.position.color = side;
  makeStartPosition();
}

}  // namespace

TEST(Undo, TakesBackTheReplyThenTheMoveBeforeIt) {
  standardGame();
  const auto start = cells();
  playTurn({{at(3, 3), at(4, 4)}});
  const auto afterWhite = cells();
  playTurn({{at(2, 6), at(3, 5)}});   // the computer's reply
  ASSERT_EQ(game.gameRecord.recordCount, 2);

  undoMove();
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(cells(), afterWhite);
  EXPECT_EQ(game.position.color, BLACK);

  undoMove();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(cells(), start);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_EQ(game.position.fromStartPosition, 1);

  undoMove();   // nothing left to take back
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(cells(), start);
  EXPECT_EQ(game.position.color, WHITE);
}

TEST(Undo, AfterTwoJumpsTakesBackTheSecondOnly) {
  positionGame({{3, 1, WHITE_MAN}, {4, 2, BLACK_MAN}, {6, 4, BLACK_MAN}, {8, 8, BLACK_MAN}}, WHITE);
  ASSERT_EQ(playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, at(3, 1), at(5, 3)), 0);
  ASSERT_EQ(game.position.captureContinues, 1);
  ASSERT_EQ(playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, at(5, 3), at(7, 5)), 0);
  ASSERT_EQ(game.position.captureContinues, 0);
  game.position.color = BLACK;
  ASSERT_EQ(game.gameRecord.recordCount, 2);

  undoMove();
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(game.position.board[at(5, 3)], WHITE_MAN);
  EXPECT_EQ(game.position.board[at(4, 2)], EMPTY);
  EXPECT_EQ(game.position.board[at(6, 4)], BLACK_MAN);
  EXPECT_EQ(game.position.board[at(7, 5)], EMPTY);
  EXPECT_EQ(game.position.color, BLACK);
}

TEST(Undo, CannotGoBackPastANewStart) {
  standardGame();
  playTurn({{at(3, 3), at(4, 4)}});
  playTurn({{at(2, 6), at(3, 5)}});
  // "x": the move passes and the record starts again from here.
  game.position.color = opponent(game.position.color);
  makeStartPosition();
  const auto here = cells();
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.fromStartPosition, 0);
  EXPECT_EQ(game.gameRecord.startColor, BLACK);

  undoMove();
  EXPECT_EQ(cells(), here);
  EXPECT_EQ(game.position.color, BLACK);

  // A rebuild starts from the saved position with its side to move.
  playTurn({{at(4, 6), at(5, 5)}});
  const auto afterBlack = cells();
  replayRecord(0);
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(cells(), afterBlack);
  EXPECT_EQ(game.position.color, WHITE);
  undoMove();
  EXPECT_EQ(cells(), here);
  EXPECT_EQ(game.position.color, BLACK);
}

TEST(Replay, ABrokenRecordStopsWhereItBreaks) {
  standardGame();
  playTurn({{at(3, 3), at(4, 4)}});
  playTurn({{at(2, 6), at(3, 5)}});
  const auto afterTwo = cells();
  playTurn({{at(4, 4), at(2, 6)}});   // white takes
  ASSERT_EQ(game.gameRecord.recordCount, 3);

  // An entry the rules refuse: a white man moving backward.
  game.gameRecord.record[3] = recordEntry(at(4, 4), at(3, 3));
  replayRecord(0);
  EXPECT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(cells(), afterTwo);
  EXPECT_EQ(game.position.color, WHITE);

  // An entry from an empty square: never a move for a side 0.
  game.gameRecord.record[3] = recordEntry(at(5, 5), at(6, 6));
  game.gameRecord.recordCount = 3;
  replayRecord(0);
  EXPECT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(cells(), afterTwo);
  EXPECT_EQ(game.position.color, WHITE);

  // From a border cell.
  game.gameRecord.record[1] = recordEntry(0, 11);
  game.gameRecord.recordCount = 3;
  replayRecord(0);
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.color, WHITE);
}

TEST(LoadGame, AFileWithoutMovesGivesTheStartPosition) {
  gameVariant = GameVariant{};
  gameVariant.mode = KING_RACE;
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  const auto bytes = startFile({}, 6, 7, 0, 5, "Nothing yet");
  ASSERT_EQ(loadGameBytes(bytes.data()), 1);
  EXPECT_EQ(gameVariant.width, 6);
  EXPECT_EQ(gameVariant.height, 7);
  EXPECT_EQ(gameVariant.corner, 0);
  EXPECT_EQ(gameVariant.menPerSide, 5);
  EXPECT_EQ(gameVariant.mode, KING_RACE);   // the mode is not stored
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.fromStartPosition, 1);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_STREQ(game.gameRecord.gameComment, "Nothing yet");
  const auto loaded = cells();
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  EXPECT_EQ(cells(), loaded);
}

TEST(LoadGame, ReplaysToTheEndOfTheStoredGame) {
  standardGame();
  playTurn({{at(3, 3), at(4, 4)}});
  playTurn({{at(2, 6), at(3, 5)}});
  playTurn({{at(4, 4), at(2, 6)}});
  const auto end = cells();
  const std::vector<int> moves = {game.gameRecord.record[1], game.gameRecord.record[2], game.gameRecord.record[3]};

  standardGame();
  auto bytes = startFile(moves, 8, 8, 1, 12);
  ASSERT_EQ(loadGameBytes(bytes.data()), 1);
  EXPECT_EQ(game.gameRecord.recordCount, 3);
  EXPECT_EQ(cells(), end);
  EXPECT_EQ(game.position.color, BLACK);

  // A second move the rules refuse: the load succeeds, the rebuild stops before it.
  standardGame();
  bytes = startFile({moves[0], entry(at(2, 6), at(2, 5)), moves[2]}, 8, 8, 1, 12);
  ASSERT_EQ(loadGameBytes(bytes.data()), 1);
  EXPECT_EQ(game.gameRecord.recordCount, 1);
  EXPECT_EQ(game.position.board[at(4, 4)], WHITE_MAN);
  EXPECT_EQ(game.position.board[at(2, 6)], BLACK_MAN);
}

TEST(LoadGame, StartsFromAStoredPosition) {
  standardGame();
  auto start = emptyCells(10, 10, 1);
  start[1 * 12 + 1] = WHITE_KING;
  start[10 * 12 + 10] = BLACK_MAN;
  start[9 * 12 + 9] = BLACK_MAN;
  // Black moves first: 9,9 up to 8,8; then the white king steps.
  const std::vector<int> moves = {entry(9 * 12 + 9, 8 * 12 + 8), entry(1 * 12 + 1, 2 * 12 + 2)};
  const auto bytes = positionFile(moves, start, 10, 10, 1, BLACK, 20, "ten by ten");
  ASSERT_EQ(loadGameBytes(bytes.data()), 1);
  EXPECT_EQ(game.position.fromStartPosition, 0);
  EXPECT_EQ(game.gameRecord.startColor, BLACK);
  EXPECT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(game.position.board[2 * 12 + 2], WHITE_KING);
  EXPECT_EQ(game.position.board[8 * 12 + 8], BLACK_MAN);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_EQ(game.gameRecord.startPosition[1 * 12 + 1], WHITE_KING);
  EXPECT_STREQ(game.gameRecord.gameComment, "ten by ten");
  undoMove();
  undoMove();
  EXPECT_EQ(game.position.board[9 * 12 + 9], BLACK_MAN);
  EXPECT_EQ(game.position.color, BLACK);
}

TEST(LoadGame, ARefusedFileLeavesTheGameInProgress) {
  standardGame();
  std::strcpy(game.gameRecord.gameComment, "mine");
  playTurn({{at(3, 3), at(4, 4)}});
  const auto before = cells();
  auto broken = emptyCells(8, 8, 1);
  broken[0] = WHITE_MAN;
  const std::vector<std::vector<uint8_t>> files = {
      fileBytes({6999, 8, 8, 1, 1, 4, 12}),      // not a game file
      startFile({}, 11, 8, 1, 12),               // too wide
      startFile({}, 8, 8, 1, 0),                 // no men
      startFile({}, 8, 8, 3, 12),                // no such corner
      positionFile({}, emptyCells(8, 8, 1), 8, 8, 1, 0, 12),   // nobody to move
      positionFile({}, broken, 8, 8, 1, WHITE, 12),            // a man on the border
  };
  for (const auto& bytes : files) {
    EXPECT_EQ(loadGameBytes(bytes.data()), 0);
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(gameVariant.width, 8);
    EXPECT_EQ(gameVariant.menPerSide, 12);
    EXPECT_EQ(game.gameRecord.recordCount, 1);
    EXPECT_EQ(game.position.color, BLACK);
    EXPECT_STREQ(game.gameRecord.gameComment, "mine");
  }

  std::strcpy(gameFileName, "no-such.gam");
  EXPECT_EQ(loadGameFile(), 0);
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(game.gameRecord.recordCount, 1);
}

// A name that is not a regular file is refused at once, with the name on the screen.
TEST(LoadGame, WhatIsNotARegularFileIsRefusedByName) {
  const fs::path before = fs::current_path();
  fs::current_path(::testing::TempDir());
  std::remove("view.fifo");
  ASSERT_EQ(mkfifo("view.fifo", 0600), 0);
  fs::create_directory("dir.gam");
  standardGame();
  setTextMode();
  for (const char* name : {"view.fifo", "dir.gam"}) {
    std::strcpy(gameFileName, name);
    EXPECT_EQ(loadGameFile(), 0) << name;
    EXPECT_TRUE(headlessGridContains((std::string("Cannot load ") + name).c_str())) << name;
  }
  std::remove("view.fifo");
  fs::remove("dir.gam");
  fs::current_path(before);
}

TEST(LoadGame, ThePanelMovesBesideTheLoadedBoard) {
  // A file without moves is rebuilt without a step of the viewer, so the load alone must
  // put the panel where the loaded board wants it.
  struct Case {
    int16_t display;
    int16_t fromWidth, toWidth;
    int16_t column;
  };
  for (const Case& c : {Case{DISPLAY_VGA, 8, 10, 54}, Case{DISPLAY_VGA, 10, 9, 58}, Case{DISPLAY_VGA, 8, 9, 58},
                        Case{DISPLAY_CGA, 10, 8, 60}, Case{DISPLAY_CGA, 8, 10, 64}}) {
    for (const auto& bytes : {startFile({}, c.toWidth, c.toWidth, 1, 12),
                              positionFile({}, emptyCells(c.toWidth, c.toWidth, 1), c.toWidth, c.toWidth, 1, WHITE, 12)}) {
      display.displayKind = c.display;
      gameVariant = GameVariant{};
      gameVariant.width = c.fromWidth;
      gameVariant.height = c.fromWidth;
      setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
      selectSpriteSet(0);
      initGraphicsScreen();
      ASSERT_EQ(loadGameBytes(bytes.data()), 1);
      EXPECT_EQ(display.layout.panelColumn, c.column)
          << (c.display == DISPLAY_VGA ? "VGA " : "CGA ") << c.fromWidth << " to " << c.toWidth;
    }
  }
  display.displayKind = DISPLAY_VGA;
  standardGame();
}
