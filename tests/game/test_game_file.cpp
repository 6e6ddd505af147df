// The stored-game file format: what is accepted, what is refused, and that the writer and
// the reader agree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/game_file.h"
#include "test_game_file_fixtures.h"

namespace {

// The reader is given no length, so the buffer must hold GAME_FILE_BYTES bytes however short the
// game is; fileBytes pads to that size.
int16_t parse(const std::vector<uint8_t>& bytes, GameFile& game) { return parseGameFile(bytes.data(), game); }

}  // namespace

TEST(GameFile, ReadsAFileWithoutMovesFromTheStartPosition) {
  GameFile game;
  // 7000, width, height, corner, flag 1, startColor (not read), men, unread, unread, comment.
  auto bytes = fileBytes({7000, 8, 8, 1, 1, 12345, 12, 0, 0, 0}, "");
  // Ten 16-bit words fill bytes 0 to 19, so the comment starts at 20. The 8 bytes copied are seven
  // letters and the closing zero.
  std::memcpy(&bytes[20], "Opening", 8);
  ASSERT_EQ(parse(bytes, game), GAME_FILE_OK);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.width, 8);
  EXPECT_EQ(game.height, 8);
  EXPECT_EQ(game.corner, 1);
  EXPECT_EQ(game.fromStartPosition, 1);
  EXPECT_EQ(game.menPerSide, 12);
  EXPECT_STREQ(game.comment, "Opening");
}

TEST(GameFile, ReadsMovesAndAStartPosition) {
  // A 6-wide board has a border cell at each end of a row, so a row takes 8 cells and a square is
  // row * 8 + column.
  auto cells = emptyCells(6, 5, 0);
  cells[1 * 8 + 2] = WHITE_KING;
  cells[5 * 8 + 4] = BLACK_MAN;
  // The first word is 7000 plus the number of moves, here 2. Each move is from * 256 + to: cell 10
  // to cell 19 gives 10 * 256 + 19 = 2579. The flag 0 after the corner means the cells follow.
  std::vector<int> words = {7002, (1 * 8 + 2) * 256 + 2 * 8 + 3, (5 * 8 + 4) * 256 + 4 * 8 + 3, 6, 5, 0, 0, BLACK, 3, 0};
  words.insert(words.end(), cells.begin(), cells.end());
  words.push_back(0);
  GameFile game;
  ASSERT_EQ(parse(fileBytes(words, "end"), game), GAME_FILE_OK);
  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.moves[0], (1 * 8 + 2) * 256 + 2 * 8 + 3);
  EXPECT_EQ(game.moves[1], (5 * 8 + 4) * 256 + 4 * 8 + 3);
  EXPECT_EQ(game.startColor, BLACK);
  EXPECT_EQ(game.cells[1 * 8 + 2], WHITE_KING);
  EXPECT_EQ(game.cells[0], OFFBOARD);
  // The 7 rows of 8 end at cell 55, yet the format stores one more, so cell 56 must be read as
  // well.
  EXPECT_EQ(game.cells[7 * 8], OFFBOARD);
  EXPECT_STREQ(game.comment, "end");
}

TEST(GameFile, FirstWordOutsideTheRangeIsNotAGameFile) {
  GameFile game;
  // 6999 and 8001 lie just outside 7000 to 8000, the first words that stand for 0 to 1000 moves.
  for (int first : {0, 6999, 8001, -7000, 32767}) {
    EXPECT_EQ(parse(fileBytes({first, 8, 8, 1, 1, 4, 12}), game), GAME_FILE_NOT_GAME) << first;
  }
  // An empty file reads as zeros.
  EXPECT_EQ(parse(fileBytes({}), game), GAME_FILE_NOT_GAME);
}

TEST(GameFile, ThousandMovesIsTheMost) {
  std::vector<int> words = {8000};
  for (int i = 0; i < 1000; ++i) words.push_back(0x1516);
  words.insert(words.end(), {10, 10, 1, 1, 4, 20, 0, 0, 0});
  GameFile game;
  ASSERT_EQ(parse(fileBytes(words, "x"), game), GAME_FILE_OK);
  EXPECT_EQ(game.moveCount, 1000);
  EXPECT_EQ(game.moves[999], 0x1516);
  EXPECT_EQ(game.width, 10);
  EXPECT_STREQ(game.comment, "x");
}

TEST(GameFile, RefusesVariantsTheBoardOrEngineCannotTake) {
  struct Case { const char* what; std::vector<int> words; };
  // Each row is the first word, width, height, corner, start flag, side to move and men. The side
  // is checked only when the flag is 0; with flag 1 it is not read, so the last three rows clear
  // the flag.
  const std::vector<Case> cases = {
      {"width 3", {7000, 3, 8, 1, 1, 4, 2}},
      {"width 11", {7000, 11, 8, 1, 1, 4, 12}},
      {"height 0", {7000, 8, 0, 1, 1, 4, 12}},
      {"height huge", {7000, 8, 30000, 1, 1, 4, 12}},
      {"width negative", {7000, -8, 8, 1, 1, 4, 12}},
      {"corner 2", {7000, 8, 8, 2, 1, 4, 12}},
      {"corner -1", {7000, 8, 8, -1, 1, 4, 12}},
      {"no men", {7000, 8, 8, 1, 1, 4, 0}},
      {"too many men", {7000, 8, 8, 1, 1, 4, 17}},
      {"too many men 4x5", {7000, 4, 5, 0, 1, 4, 6}},
      {"side 0 to move", {7000, 8, 8, 1, 0, 0, 12}},
      {"side 3 to move", {7000, 8, 8, 1, 0, 3, 12}},
      {"side 6 to move", {7000, 8, 8, 1, 0, 6, 12}},
  };
  for (const auto& c : cases) {
    GameFile game;
    EXPECT_EQ(parse(fileBytes(c.words), game), GAME_FILE_BAD) << c.what;
    // A refusal must also leave a text that says what was wrong.
    EXPECT_STRNE(game.problem, "") << c.what;
  }
  GameFile game;
  // 4 by 5 has 20 squares, 10 of them playable, so 5 men a side is the limit; the table above
  // refuses 6.
  EXPECT_EQ(parse(fileBytes({7000, 4, 5, 0, 1, 4, 5}), game), GAME_FILE_OK) << "the most men 4x5";
}

TEST(GameFile, RefusesBrokenStartPositions) {
  const int cellsPerRow = 10;
  struct Case { const char* what; int cell; int code; };
  // Cells are row * 10 + column. With corner 1 a square is playable when row + column is even, so
  // 11 is playable and 12 is not. Cell 100 is the extra one after the 10 rows. Code 258 has the
  // low byte 2, so it is refused only if the whole word is checked.
  const std::vector<Case> cases = {
      {"piece on the top border", 3, WHITE_MAN},
      {"piece on the left border", 2 * cellsPerRow, BLACK_KING},
      {"empty border cell", 9 * cellsPerRow + 9, EMPTY},
      {"piece on a light square", 1 * cellsPerRow + 2, WHITE_MAN},
      {"cell past the board", 10 * cellsPerRow, EMPTY},
      {"code 1", 1 * cellsPerRow + 1, 1},
      {"code 6", 1 * cellsPerRow + 1, 6},
      {"code -1", 1 * cellsPerRow + 1, -1},
      {"code 256 + 2", 1 * cellsPerRow + 1, 258},
      {"offboard on a playable square", 1 * cellsPerRow + 1, OFFBOARD},
  };
  for (const auto& c : cases) {
    // The cells are built afresh for each case, so that a refusal can come only from the one cell
    // changed.
    auto cells = emptyCells(8, 8, 1);
    cells[c.cell] = c.code;
    GameFile game;
    EXPECT_EQ(parse(positionFile({}, cells, 8, 8, 1, WHITE, 12), game), GAME_FILE_BAD) << c.what;
  }
  // A lone piece of each kind on a playable square is fine.
  for (int code : {WHITE_MAN, WHITE_KING, BLACK_MAN, BLACK_KING}) {
    auto cells = emptyCells(8, 8, 1);
    cells[1 * cellsPerRow + 1] = code;
    GameFile game;
    EXPECT_EQ(parse(positionFile({}, cells, 8, 8, 1, WHITE, 12), game), GAME_FILE_OK) << code;
  }
}

TEST(GameFile, RefusesMorePiecesOfASideThanTheVariantAllows) {
  // 8 by 8 allows 16 men a side; fill rows 1 to 5 (20 squares) partly.
  for (int side : {WHITE_MAN, BLACK_KING}) {
    // The limit is the 16 that the board size allows, not the 12 men stored in the file, and kings
    // count towards it like men.
    for (int pieces : {16, 17}) {
      auto cells = emptyCells(8, 8, 1);
      int placed = 0;
      for (size_t i = 0; i < cells.size() && placed < pieces; ++i)
        if (cells[i] == EMPTY) { cells[i] = side; ++placed; }
      GameFile game;
      EXPECT_EQ(parse(positionFile({}, cells, 8, 8, 1, BLACK, 12), game), pieces <= 16 ? GAME_FILE_OK : GAME_FILE_BAD)
          << side << " " << pieces;
    }
  }
}

TEST(GameFile, LongOrUnterminatedCommentsAreCut) {
  GameFile game;
  const std::string text200(200, 'a');
  ASSERT_EQ(parse(fileBytes({7000, 8, 8, 1, 1, 4, 12, 0, 0, 0}, text200), game), GAME_FILE_OK);
  // Of 200 characters 199 are kept, the last place going to the closing zero; the 199 below fit
  // uncut.
  EXPECT_EQ(std::strlen(game.comment), 199u);

  const std::string text199(199, 'b');
  ASSERT_EQ(parse(fileBytes({7000, 8, 8, 1, 1, 4, 12, 0, 0, 0}, text199), game), GAME_FILE_OK);
  EXPECT_EQ(std::string(game.comment), text199);

  // A comment that fills every byte read has no zero at all.
  auto bytes = fileBytes({7000, 8, 8, 1, 1, 4, 12, 0, 0, 0});
  std::memset(&bytes[20], 'c', GAME_FILE_BYTES - 20);
  // With no zero up to the end of the buffer, the reader has to stop by itself and add its own.
  ASSERT_EQ(parseGameFile(bytes.data(), game), GAME_FILE_OK);
  EXPECT_EQ(std::strlen(game.comment), 199u);
}

TEST(GameFile, WriterAndReaderAgree) {
  GameFile written{};
  written.moveCount = 3;
  written.moves[0] = 0x1122;
  written.moves[1] = 0x3344;
  written.moves[2] = 0x0102;
  written.width = 10;
  written.height = 6;
  written.corner = 0;
  written.fromStartPosition = 0;
  written.startColor = BLACK;
  written.menPerSide = 7;
  auto cells = emptyCells(10, 6, 0);
  // The board is 10 wide, so a row takes 12 cells. Corner 0 makes the squares with an odd row +
  // column playable: 1 + 2 and 6 + 9.
  cells[1 * 12 + 2] = WHITE_MAN;
  cells[6 * 12 + 9] = BLACK_KING;
  for (size_t i = 0; i < cells.size(); ++i) written.cells[i] = static_cast<int16_t>(cells[i]);
  std::strcpy(written.comment, "A game to watch");

  std::vector<uint8_t> bytes(GAME_FILE_BYTES);
  const int32_t size = encodeGameFile(written, bytes.data());
  // words: 1 + 3 moves + 7 + cells 0..96 + 1 unread, then 16 comment bytes.
  EXPECT_EQ(size, 2 * (1 + 3 + 7 + 97 + 1) + 16);
  GameFile read;
  ASSERT_EQ(parseGameFile(bytes.data(), read), GAME_FILE_OK);
  EXPECT_EQ(read.moveCount, 3);
  EXPECT_EQ(read.moves[2], 0x0102);
  EXPECT_EQ(read.width, 10);
  EXPECT_EQ(read.height, 6);
  EXPECT_EQ(read.startColor, BLACK);
  EXPECT_EQ(read.menPerSide, 7);
  EXPECT_EQ(0, std::memcmp(read.cells, written.cells, cells.size() * sizeof(int16_t)));
  EXPECT_STREQ(read.comment, "A game to watch");

  written.fromStartPosition = 1;
  std::strcpy(written.comment, "");
  // With the start flag set no cells are written, which leaves 13 words and the zero of the empty
  // comment, 27 bytes.
  EXPECT_EQ(encodeGameFile(written, bytes.data()), 2 * (3 + 10) + 1);
  // The buffer still holds the longer first file beyond byte 26, so the zero written there is what
  // keeps the comment empty.
  ASSERT_EQ(parseGameFile(bytes.data(), read), GAME_FILE_OK);
  EXPECT_EQ(read.fromStartPosition, 1);
  EXPECT_STREQ(read.comment, "");

  written.moveCount = 1001;
  // 1001 moves would need the first word 8001, which the reader does not accept, so the writer
  // refuses and returns size 0.
  EXPECT_EQ(encodeGameFile(written, bytes.data()), 0);
}
