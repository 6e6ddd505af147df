// Writing PDN: a stored game exported and read back is the same stored game on every
// board shape and from every kind of start; captures are from-to only where that names
// them alone; a capture the federation's rules would not allow carries a comment.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "notation/pdn_import.h"
#include "notation/pdn_read.h"
#include "notation/pdn_write.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "rules/written_turns.h"
#include "rules/board_records.h"

namespace {

// The records the tests play their games on.
BoardRecords board;

constexpr size_t LINE_LENGTH_MAX = 80;

struct Shape {
  int16_t width, height, corner, men;
};

void useShape(const Shape& shape) {
  board.variant = GameVariant{shape.width, shape.height, shape.men, shape.corner, NORMAL};
  setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
  board.gameRecord.recordCount = 0;
  board.position.continuingSquare = 0;
}

// The stored game of the position on board as the start and the turns then played.
struct Recorder {
  GameFile game{};

  void start(const char* comment) {
    game = GameFile{};
    game.width = board.variant.width;
    game.height = board.variant.height;
    game.corner = board.variant.corner;
    game.menPerSide = board.variant.menPerSide;
    game.fromStartPosition = board.position.fromStartPosition == 1 && board.position.color == WHITE ? 1 : 0;
    game.startColor = board.position.color;
    std::memcpy(game.cells, board.position.board, sizeof game.cells);
    std::strcpy(game.comment, comment);
    board.gameRecord.recordCount = 0;
  }

  void finish() {
    game.moveCount = board.gameRecord.recordCount;
    for (int16_t i = 0; i < board.gameRecord.recordCount; ++i) game.moves[i] = board.gameRecord.record[i + 1];
  }
};

// Plays up to `turns` random legal turns from the board.
void playRandomTurns(std::mt19937& random, int turns) {
  for (int t = 0; t < turns && board.gameRecord.recordCount < GAME_FILE_MAX_MOVES - 40; ++t) {
    const std::vector<LegalTurn> legal = legalTurns(board.position, board.geometry, board.moveStack);
    if (legal.empty()) return;
    const LegalTurn& turn = legal[random() % legal.size()];
    for (size_t i = 1; i < turn.squares.size(); ++i) ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, turn.squares[i - 1], turn.squares[i]), 0);
    board.position.color = opponent(board.position.color);
  }
}

// A random position of the variant: men off their crowning rows, a few kings.
void placeRandomPosition(std::mt19937& random) {
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
    const int16_t square = board.geometry.numberToSquare[n];
    const int16_t roll = static_cast<int16_t>(random() % 10);
    int16_t code = EMPTY;
    if (roll == 0) code = WHITE_KING;
    else if (roll == 1) code = BLACK_KING;
    else if (roll < 4) code = board.geometry.promotionRow[square] ? WHITE_KING : WHITE_MAN;
    else if (roll < 6) code = board.geometry.promotionRow[square] ? BLACK_KING : BLACK_MAN;
    board.position.board[square] = code;
  }
  board.position.fromStartPosition = 0;
  board.position.color = random() % 2 == 0 ? WHITE : BLACK;
}

std::vector<uint8_t> bytesOf(const GameFile& game) {
  std::vector<uint8_t> bytes(GAME_FILE_BYTES);
  bytes.resize(static_cast<size_t>(encodeGameFile(game, bytes.data())));
  return bytes;
}

std::string exported(const GameFile& game, GameMode mode = NORMAL) {
  std::string text;
  EXPECT_EQ(writePdn(board, game, mode, text), "");
  return text;
}

// Exported and imported again: the same bytes, tidy lines, no warnings.
void expectRoundTrip(const GameFile& game, const std::string& label) {
  const std::string text = exported(game);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '[') {
      EXPECT_LE(line.size(), LINE_LENGTH_MAX) << label << ": " << line;
    }
  }
  const PdnFile file = parsePdn(text);
  ASSERT_EQ(file.error, "") << label;
  ASSERT_EQ(file.games.size(), 1u) << label;
  GameFile back{};
  std::vector<std::string> warnings;
  ASSERT_EQ(pdnGameToFile(board, file.games[0], 1, back, warnings), "") << label << "\n" << text;
  EXPECT_TRUE(warnings.empty()) << label;
  const std::vector<uint8_t> got = bytesOf(back), want = bytesOf(game);
  size_t differs = 0;
  while (differs < got.size() && differs < want.size() && got[differs] == want[differs]) ++differs;
  EXPECT_EQ(got, want) << label << ": bytes differ from " << differs << " of " << want.size() << "\n" << text;
}

// Black to move with no piece that can move: a black man on 1, its step blocked by a white
// man on 5 and the jump over it by one on 10, and a white king on 13.
void placeBlockedBlack() {
  useShape({8, 8, 1, 12});
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) board.position.board[board.geometry.numberToSquare[n]] = EMPTY;
  board.position.board[board.geometry.numberToSquare[1]] = BLACK_MAN;
  board.position.board[board.geometry.numberToSquare[5]] = WHITE_MAN;
  board.position.board[board.geometry.numberToSquare[10]] = WHITE_MAN;
  board.position.board[board.geometry.numberToSquare[13]] = WHITE_KING;
  board.position.fromStartPosition = 0;
  board.position.color = BLACK;
}

const Shape SHAPES[] = {
    {8, 8, 1, 12}, {8, 8, 0, 12}, {8, 8, 1, 9},  {10, 10, 1, 20}, {10, 10, 0, 20}, {4, 4, 1, 2},
    {4, 5, 0, 5},  {5, 5, 1, 6},  {6, 9, 1, 9},  {9, 6, 0, 6},    {4, 10, 1, 8},   {10, 4, 0, 5},
    {7, 7, 0, 10}, {7, 7, 1, 8},  {9, 10, 1, 18},
};

}  // namespace

TEST(PdnWrite, RandomGamesOnEveryShapeComeBackTheSame) {
  std::mt19937 random(17);
  Recorder recorder;
  for (const Shape& shape : SHAPES) {
    const std::string label = std::to_string(shape.width) + "x" + std::to_string(shape.height) + " corner " +
                              std::to_string(shape.corner) + " men " + std::to_string(shape.men);
    for (int round = 0; round < 3; ++round) {
      useShape(shape);
      if (round == 1) board.position.color = BLACK;              // the start board.position, black to move
      if (round == 2) placeRandomPosition(random);
      recorder.start(round == 0 ? "Bianchi - Rossi, Niccol\x95" : "");
      playRandomTurns(random, 150);
      recorder.finish();
      expectRoundTrip(recorder.game, label + " round " + std::to_string(round));
    }
  }
}

TEST(PdnWrite, TagsSayOnlyWhatDiffersFromTheStandardStart) {
  Recorder recorder;
  useShape({8, 8, 1, 12});
  recorder.start("");
  EXPECT_EQ(exported(recorder.game), "[GameType \"22\"]\n[Result \"*\"]\n\n*\n\n");

  useShape({10, 8, 0, 12});
  recorder.start("Torneo \"B\"");
  const std::string wide = exported(recorder.game);
  EXPECT_NE(wide.find("[Event \"Torneo \\\"B\\\"\"]\n"), std::string::npos) << wide;
  EXPECT_NE(wide.find("[GameType \"22,W,10,8,N2,0\"]\n"), std::string::npos) << wide;
  EXPECT_NE(wide.find("[MenPerSide \"12\"]\n"), std::string::npos) << wide;
  EXPECT_NE(wide.find("[FEN \"W:W29-40:B1-12\"]\n"), std::string::npos) << wide;
}

TEST(PdnWrite, TheResultFollowsTheMode) {
  // Black to move with no piece that can move: lost in NORMAL, won in KAMIKAZI.
  Recorder recorder;
  placeBlockedBlack();
  recorder.start("");
  ASSERT_TRUE(legalTurns(board.position, board.geometry, board.moveStack).empty());
  EXPECT_NE(exported(recorder.game, NORMAL).find("[Result \"1-0\"]"), std::string::npos);
  EXPECT_NE(exported(recorder.game, KAMIKAZI).find("[Result \"0-1\"]"), std::string::npos);
  // A king on the board ends a king race at once, won by its side.
  EXPECT_NE(exported(recorder.game, KING_RACE).find("[Result \"1-0\"]"), std::string::npos);
}

TEST(PdnWrite, CapturesAreFromToUnlessAnotherTurnSharesTheEnds) {
  struct Case {
    const char* fen;
    std::vector<int16_t> path;   // square numbers of the turn played
    const char* written;
  };
  const Case cases[] = {
      {"W:W23:B19,10", {23, 14, 5}, "1. 23x5"},
      // 23x16x7 and 23x14x7 take different men: both need every landing square.
      {"W:W23:B11,12,19,20", {23, 16, 7}, "1. 23x16x7"},
      {"W:W23:B11,12,19,20", {23, 14, 7}, "1. 23x14x7"},
  };
  for (const Case& c : cases) {
    const std::string pdn = std::string("[FEN \"") + c.fen + "\"]\n*";
    const PdnFile file = parsePdn(pdn);
    GameFile start{};
    std::vector<std::string> warnings;
    ASSERT_EQ(pdnGameToFile(board, file.games[0], 1, start, warnings), "");
    Recorder recorder;
    recorder.start("");
    for (size_t i = 1; i < c.path.size(); ++i) {
      ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[c.path[i - 1]], board.geometry.numberToSquare[c.path[i]]), 0);
    }
    recorder.finish();
    const std::string text = exported(recorder.game);
    EXPECT_NE(text.find(std::string("\n\n") + c.written + " "), std::string::npos) << text;
    expectRoundTrip(recorder.game, c.fen);
  }
}

TEST(PdnWrite, ACaptureTheFederationWouldRefuseIsWrittenWithAComment) {
  // The white king on 3 takes four pieces round a loop either way; one way meets the
  // black king on 14 second, the other third. Ours allow both, the federation the first.
  struct Case {
    std::vector<int16_t> path;
    bool noted;
  };
  const Case cases[] = {{{3, 12, 19, 10, 3}, true}, {{3, 10, 19, 12, 3}, false}};
  for (const Case& c : cases) {
    const PdnFile file = parsePdn("[FEN \"W:WK3:B2,6,7,15,21,K14\"]\n*");
    GameFile start{};
    std::vector<std::string> warnings;
    ASSERT_EQ(pdnGameToFile(board, file.games[0], 1, start, warnings), "");
    Recorder recorder;
    recorder.start("");
    for (size_t i = 1; i < c.path.size(); ++i) {
      ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[c.path[i - 1]], board.geometry.numberToSquare[c.path[i]]), 0);
    }
    recorder.finish();
    std::string text = exported(recorder.game);
    for (char& ch : text) {
      if (ch == '\n') ch = ' ';   // the comment may be wrapped
    }
    const bool noted = text.find("the federation's would take a king sooner, as 3x10x19x12x3") != std::string::npos;
    EXPECT_EQ(noted, c.noted) << text;
    expectRoundTrip(recorder.game, "loop");
  }
}

TEST(PdnWrite, AStoredGameThatIsNotAGameOfTurnsIsRefused) {
  Recorder recorder;
  useShape({8, 8, 1, 12});
  recorder.start("");
  // Two white moves running: the viewer would replay them, PDN cannot say it.
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[22], board.geometry.numberToSquare[18]), 0);
  ASSERT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, board.geometry.numberToSquare[21], board.geometry.numberToSquare[17]), 0);
  recorder.finish();
  std::string text;
  EXPECT_EQ(writePdn(board, recorder.game, NORMAL, text),
            "entry 2 does not begin a legal turn for black (a capture left incomplete, or a move out of turn)");
}

TEST(PdnWrite, AnImportedGameKeepsItsPlayersDateAndResult) {
  const PdnFile file = parsePdn(
      "[Event \"Campionato\"]\n[Date \"1998.05.17\"]\n[White \"Bianchi\"]\n[Black \"Rossi\"]\n[Result \"0-1\"]\n"
      "1. 22-18 11-14 2. 18x11 7x14 0-1\n");
  ASSERT_EQ(file.games.size(), 1u);
  GameFile game{};
  std::vector<std::string> warnings;
  ASSERT_EQ(pdnGameToFile(board, file.games[0], 1, game, warnings), "");
  const std::string text = exported(game);
  EXPECT_EQ(text.substr(0, text.find("[GameType")),
            "[Event \"Campionato\"]\n[Date \"1998.05.17\"]\n[White \"Bianchi\"]\n[Black \"Rossi\"]\n") << text;
  EXPECT_NE(text.find("[Result \"0-1\"]\n\n1. 22-18 11-14 2. 18x11 7x14 0-1\n"), std::string::npos) << text;
  expectRoundTrip(game, "imported");
}

TEST(PdnWrite, TheEndPositionDecidesOverTheResultTheCommentCarries) {
  // Black to move and blocked: white has won, whatever the comment says.
  Recorder recorder;
  placeBlockedBlack();
  recorder.start("Verdi - Neri, 0-1");
  const std::string text = exported(recorder.game);
  EXPECT_NE(text.find("[Result \"1-0\"]"), std::string::npos) << text;
  EXPECT_NE(text.find("[Comment \"Verdi - Neri, 0-1\"]"), std::string::npos) << text;
  expectRoundTrip(recorder.game, "decided");
}
