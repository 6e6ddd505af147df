// Reading PDN: published games with everything the archives put around their moves, the
// tags that shape the board, and the broken files that must be refused in one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/pdn_import.h"
#include "notation/pdn_read.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/position_text.h"
#include "rules/record.h"
#include "rules/written_turns.h"
#include "rules/board_records.h"

namespace {

// The records the tests play their games on.
BoardRecords board;

// A game as a championship archive writes it: tags, a comment over two lines, an escape
// line, a nested variation, marks on moves, move numbers glued to moves and written with
// dots for black, a capture given from-to (25x9 is 25x18x9) and one split in two
// (14x23 23x30). The player's name is Latin-1 when the file is.
const char* ARCHIVE_GAME =
    "[Event \"Campionato italiano\"]\n"
    "[Date \"1998.05.17\"]\n"
    "[White \"Bianchi\"]\n"
    "[Black \"Rossi, Niccol\xC3\xB2\"]\n"
    "[Result \"1-0\"]\n"
    "\n"
    "{A quiet opening;\n the centre fills slowly.}\n"
    "1. 21-17 11-14 2. 22-19 9-13 3.19-15 12x19 4. 26-22 19x26 5. 30x21 7-11\n"
    "% the next line was checked against the scoresheet\n"
    "6. 21-18 14x21 (6... 10-14 (6... 8-12 7. 18-14) 7. 18x11) 7. 25x9! 11-14?! 8. 24-20 $2 8-12\n"
    "9. 17-13 10x17 10. 23-19 10... 14x23 23x30 11. 29-26 30x21 12. 28-24 21-26\n"
    "13. 20-16 26-30 14. 16x7 4x11 15. 31-28 11-14 1-0\n";

// The same game with every landing square, in the notation of the tool's moves command.
const char* ARCHIVE_TURNS =
    "21-17 11-14 22-19 9-13 19-15 12x19 26-22 19x26 30x21 7-11 21-18 14x21 25x18x9 11-14 24-20 8-12 "
    "17-13 10x17 23-19 14x23x30 29-26 30x21 28-24 21-26 20-16 26-30 16x7 4x11 31-28 11-14";
const char* ARCHIVE_END = "bbb.bb..w....b..b......w...w.B.w";

std::string latin1(std::string utf8) {
  const std::string accented = "\xC3\xB2";
  const size_t at = utf8.find(accented);
  if (at != std::string::npos) utf8.replace(at, accented.size(), "\xF2");
  return utf8;
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The record entries of the turns played from the standard start.
std::vector<uint16_t> entriesOf(const char* turns) {
  board.variant = GameVariant{};
  setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
  std::vector<WrittenTurn> list;
  std::string text(turns);
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    list.emplace_back();
    EXPECT_TRUE(parseWrittenTurn(text.substr(at, end - at), list.back()));
    at = end + 1;
  }
  EXPECT_EQ(playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, list, GAME_FILE_MAX_MOVES).failedTurn, -1);
  return std::vector<uint16_t>(board.gameRecord.record + 1, board.gameRecord.record + 1 + board.gameRecord.recordCount);
}

struct Imported {
  std::string error;   // of parsePdn or of pdnGameToFile
  GameFile game{};
  std::vector<std::string> warnings;
};

Imported import(const std::string& text, size_t index = 0) {
  Imported result;
  const PdnFile file = parsePdn(text);
  if (!file.error.empty()) {
    result.error = file.error;
    return result;
  }
  if (index >= file.games.size()) {
    result.error = "no such game";
    return result;
  }
  result.error = pdnGameToFile(board, file.games[index], static_cast<int>(index + 1), result.game, result.warnings);
  return result;
}

}  // namespace

TEST(PdnRead, AnArchiveGameReplaysWholeInEveryEncodingAndLineEnd) {
  const std::vector<uint16_t> expected = entriesOf(ARCHIVE_TURNS);
  const std::string forms[] = {ARCHIVE_GAME, latin1(ARCHIVE_GAME), crlf(ARCHIVE_GAME), crlf(latin1(ARCHIVE_GAME)),
                               "\xEF\xBB\xBF" + std::string(ARCHIVE_GAME)};
  for (const std::string& text : forms) {
    const Imported result = import(text);
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.warnings.empty());
    const GameFile& game = result.game;
    EXPECT_EQ(std::vector<uint16_t>(game.moves, game.moves + game.moveCount), expected);
    EXPECT_EQ(game.width, 8);
    EXPECT_EQ(game.height, 8);
    EXPECT_EQ(game.corner, 1);
    EXPECT_EQ(game.menPerSide, 12);
    EXPECT_EQ(game.fromStartPosition, 1);
    // The comment is in the game's code page: o-grave is byte 0x95.
    EXPECT_STREQ(game.comment, "Bianchi - Rossi, Niccol\x95, Campionato italiano, 1998.05.17, 1-0");
    EXPECT_EQ(formatPosition(board.position, board.geometry), ARCHIVE_END);
    EXPECT_EQ(board.position.color, WHITE);
  }
}

TEST(PdnRead, GamesOfAFileAreSplitByResultsAndByTags) {
  const std::string text =
      "[Bianco \"Verdi\"]\n[Nero \"Neri\"]\n[Dati \"Torneo di Livorno\"]\n[Anno \"1975\"]\n[Risultato \"0-1\"]\n"
      "1. 22-18 9-13 0-1\n"
      "1. 21-17 *\n"                       // no tags at all
      "[Event \"Unfinished\"]\n1. 23-20\n"   // ends without a result, at the next tag
      "[Event \"Last\"]\n1. 24-20 12-16\n";
  const PdnFile file = parsePdn(text);
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.games.size(), 4u);
  EXPECT_EQ(pdnGameTitle(file.games[0]), "Verdi - Neri, Torneo di Livorno, 1975, 0-1");
  EXPECT_EQ(file.games[1].moves.size(), 1u);
  EXPECT_EQ(file.games[1].result, "*");
  EXPECT_EQ(pdnGameTitle(file.games[1]), "");
  EXPECT_EQ(file.games[2].result, "");
  EXPECT_EQ(pdnGameTitle(file.games[2]), "Unfinished");
  EXPECT_EQ(file.games[3].moves.size(), 2u);
  const Imported third = import(text, 3);
  ASSERT_EQ(third.error, "");
  EXPECT_EQ(third.game.moveCount, 2);
}

TEST(PdnRead, EachGameIsReadOnItsOwnAndABadOneNamesItsLine) {
  // The middle game of three carries a fault; the first and the last stay readable.
  struct Case {
    const char* fault;   // the middle game's moves, from line 4
    const char* says;
  };
  const Case cases[] = {
      {"1. 22-18 {never closed\n9-13 *", "line 4: a comment opened here is never closed"},
      {"1. 22-18\n(9-13 *", "line 5: a variation opened here is never closed"},
      {"1. 22-18 } *", "line 4: a '}' without its '{'"},
      {"1. 22-18 resigns *", "line 4: \"resigns\" is neither a move, a move number nor a result"},
      {"1. 21-17 12-15\n1. 22-18 11-14 *", "line 5: move number 1. after 1 begins another game"},
      {"1. 21-17 12-15 2. 22-18 1... 11-14 *", "line 4: move number 1... after 2 begins another game"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("[Event \"first\"]\n1. 22-18 9-13 *\n[Event \"bad\"]\n") + c.fault +
                             "\n[Event \"last\"]\n1. 24-20 12-16 *\n";
    const PdnFile file = parsePdn(text);
    ASSERT_EQ(file.error, "") << c.fault;
    ASSERT_EQ(file.games.size(), 3u) << c.fault;
    EXPECT_EQ(file.games[1].error.rfind(c.says, 0), 0u) << c.fault << "\n  gave: " << file.games[1].error;
    EXPECT_EQ(pdnGameTitle(file.games[2]), "last") << c.fault;
    for (size_t good : {0, 2}) {
      const Imported result = import(text, good);
      EXPECT_EQ(result.error, "") << c.fault;
      EXPECT_EQ(result.game.moveCount, 2) << c.fault;
    }
    const Imported bad = import(text, 1);
    EXPECT_EQ(bad.error, "game 2: " + file.games[1].error);
  }
  // A fault in the tags of a game after one without its result is the second game's.
  const PdnFile tagFault = parsePdn("[Event \"a\"]\n1. 22-18\n[Event]\n1. 21-17 *\n[Event \"c\"]\n1. 23-19 *\n");
  ASSERT_EQ(tagFault.games.size(), 3u);
  EXPECT_EQ(tagFault.games[0].error, "");
  EXPECT_EQ(tagFault.games[0].moves.size(), 1u);
  EXPECT_EQ(tagFault.games[1].error, "line 3: a tag is not like [Name \"value\"]");
  EXPECT_EQ(pdnGameTitle(tagFault.games[2]), "c");
  // Black's number repeats white's, and a game may start with black's.
  for (const char* moves : {"1. 22-18 1... 9-13 2. 18x9 *", "1... 9-13 2. 22-18 2... 13-17 *"}) {
    const PdnFile file = parsePdn(std::string("[FEN \"B:W21-32:B1-12\"]\n") + moves);
    EXPECT_EQ(file.games.at(0).error, "") << moves;
  }
}

TEST(PdnRead, AGameWithoutItsResultIsImportedWithAWarning) {
  // A file cut short: its last game ends in the middle of its moves.
  const std::string whole = "[Event \"a\"]\n1. 22-18 9-13 *\n[Event \"b\"]\n1. 21-17 12-15 2. 17-13 *\n";
  const std::string cut = whole.substr(0, whole.find(" 2. "));
  const Imported first = import(cut, 0);
  EXPECT_TRUE(first.warnings.empty());
  const Imported last = import(cut, 1);
  ASSERT_EQ(last.error, "");
  EXPECT_EQ(last.game.moveCount, 2);
  EXPECT_EQ(last.warnings, std::vector<std::string>{"warning: game 2 (line 3) has no result marker at its end: it may be cut short"});
}

TEST(PdnRead, AFileCutAnywhereNeverLosesMovesInSilence) {
  // Cut at every byte, the archive game is refused, warned of, or read whole.
  const std::string whole = ARCHIVE_GAME;
  const Imported full = import(whole);
  ASSERT_EQ(full.error, "");
  int silent = 0;
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    const Imported part = import(whole.substr(0, cut));
    if (!part.error.empty() || !part.warnings.empty()) continue;
    if (part.game.moveCount != full.game.moveCount) ++silent;
  }
  EXPECT_EQ(silent, 0);
}

TEST(PdnRead, EachGameHasItsOwnEncoding) {
  // A Latin-1 game before a UTF-8 one: both names read as the same letters.
  const std::string text = "[White \"Niccol\xF2\"]\n1. 22-18 *\n[White \"Niccol\xC3\xB2\"]\n1. 22-18 *\n"
                           "[White \"Citt\xE0\"]\n[Black \"Jos\xC3\xA9\"]\n1. 22-18 *\n";
  const PdnFile file = parsePdn(text);
  ASSERT_EQ(file.games.size(), 3u);
  EXPECT_EQ(*file.games[0].tag("White"), "Niccol\xC3\xB2");
  EXPECT_EQ(*file.games[1].tag("White"), "Niccol\xC3\xB2");
  // Within one game a byte that is not UTF-8 makes the whole game Latin-1.
  EXPECT_EQ(*file.games[2].tag("White"), "Citt\xC3\xA0");
  EXPECT_EQ(*file.games[2].tag("Black"), "Jos\xC3\x83\xC2\xA9");
}

TEST(PdnRead, AFromToCaptureWithTwoCandidatesIsSettledByTheRestOfTheGame) {
  // The white man on 23 takes 19 and 11 (23x14x7) or 20 and 12 (23x16x7); 12-16 is only
  // possible after the first, which is the second in generation order.
  const std::string start = "[FEN \"W:W23:B11,12,19,20\"]\n";
  const Imported settled = import(start + "1. 23x7 12-16 *");
  ASSERT_EQ(settled.error, "");
  EXPECT_TRUE(settled.warnings.empty());
  EXPECT_EQ(board.geometry.squareNumber[recordTo(settled.game.moves[0])], 14);

  const Imported open = import(start + "1. 23x7 *");
  ASSERT_EQ(open.error, "");
  ASSERT_EQ(open.warnings.size(), 1u);
  EXPECT_EQ(open.warnings[0],
            "warning: game 1: move 1 (white 23x7) could be 23x16x7 and 23x14x7; the first is taken");
  EXPECT_EQ(board.geometry.squareNumber[recordTo(open.game.moves[0])], 16);
}

TEST(PdnRead, AFenStartWithKingsAndBlackToMove) {
  const Imported result = import("[FEN \"B:WK29,21:BK4,9\"]\n1... 9-13 2. 21-17 4-8 *");
  ASSERT_EQ(result.error, "");
  const GameFile& game = result.game;
  EXPECT_EQ(game.fromStartPosition, 0);
  EXPECT_EQ(game.startColor, BLACK);
  EXPECT_EQ(game.cells[board.geometry.numberToSquare[29]], WHITE_KING);
  EXPECT_EQ(game.cells[board.geometry.numberToSquare[21]], WHITE_MAN);
  EXPECT_EQ(game.cells[board.geometry.numberToSquare[4]], BLACK_KING);
  EXPECT_EQ(game.cells[board.geometry.numberToSquare[9]], BLACK_MAN);
  EXPECT_EQ(game.cells[board.geometry.numberToSquare[1]], EMPTY);
  EXPECT_EQ(game.moveCount, 3);

  // The variant's own start written out counts as the start.
  const Imported same = import("[FEN \"W:W21-32:B1-12\"]\n1. 22-18 *");
  ASSERT_EQ(same.error, "");
  EXPECT_EQ(same.game.fromStartPosition, 1);
}

TEST(PdnRead, GameTypeGivesTheBoardAndItsNumbering) {
  struct Case {
    const char* gameType;
    int16_t width, height, corner;
    const char* firstMove;   // the file's numbers for white's first man forward
  };
  const Case cases[] = {
      {"22", 8, 8, 1, "22-18"},
      {"22,W,8,8,N2,1", 8, 8, 1, "22-18"},
      {"22,W,8,8,N2,0", 8, 8, 0, "22-18"},
      {"22,W,10,10,N2,0", 10, 10, 0, "31-26"},
      {"22,W,6,9,N2,1", 6, 9, 1, "19-16"},
      // Square 1 at the bottom right: the file's numbers run the other way round.
      {"22,W,8,8,N1,1", 8, 8, 1, "11-15"},
  };
  for (const Case& c : cases) {
    const Imported result = import(std::string("[GameType \"") + c.gameType + "\"]\n1. " + c.firstMove + " *");
    ASSERT_EQ(result.error, "") << c.gameType;
    EXPECT_EQ(result.game.width, c.width) << c.gameType;
    EXPECT_EQ(result.game.height, c.height) << c.gameType;
    EXPECT_EQ(result.game.corner, c.corner) << c.gameType;
    EXPECT_EQ(result.game.moveCount, 1) << c.gameType;
  }
}

TEST(PdnRead, BrokenFilesAreRefusedInOneLine) {
  struct Case {
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"", "no game in the file"},
      {"{only a comment}", "no game in the file"},
      {"1. 22-18 {never closed\n9-13", "line 1: a comment opened here is never closed"},
      {"1. 22-18 }", "line 1: a '}' without its '{'"},
      {"1. 22-18\n(9-13 *", "line 2: a variation opened here is never closed"},
      {"1. 22-18 ) *", "a ')' without its '('"},
      {"[Event]\n1. 22-18", "line 1: a tag is not like [Name \"value\"]"},
      {"[Event \"Open\n\"]", "the value of tag Event is not closed on its line"},
      {"[Event \"A\" *", "tag Event is not closed by ']'"},
      {"1. 22-18 ]", "a ']' outside a tag"},
      {"1. c3-d4 *", "squares written as letters and digits (\"c3-d4\") are not read"},
      {"1. 22-18 resigns", "\"resigns\" is neither a move, a move number nor a result"},
      {"[GameType \"20\"]\n1. 32-28 *", "GameType 20 is international draughts, not Italian draughts"},
      {"[GameType \"21,B,8,8,N1,0\"]\n1. 9-13 *", "GameType 21 is English draughts, not Italian draughts"},
      {"[GameType \"22,W,12,12,N2,0\"]\n*", "GameType's board width \"12\" is outside 4 to 10"},
      {"[GameType \"22,B,8,8,N2,1\"]\n*", "here white always moves first"},
      {"[GameType \"22,W,8,8,A0,1\"]\n*", "only numbered squares are read"},
      {"[GameType \"22,W,8\"]\n*", "is not like 22 or 22,W,8,8,N2,1"},
      {"[FEN \"X:W21:B1\"]\n*", "does not begin with W or B"},
      {"[FEN \"W:W21,40:B1\"]\n*", "FEN square 40 is not on the board"},
      {"[FEN \"W:W21:B21\"]\n*", "FEN square 21 is given twice"},
      {"[FEN \"W:W5-21:B1\"]\n*", "FEN \"W:W5-21:B1\": white has 17 pieces, more than the 16 a side may have"},
      // The position checks of --position: a man on its crowning row, a side without pieces.
      {"[FEN \"W:W1:B32\"]\n*", "FEN \"W:W1:B32\": a white man on square 1, its crowning row"},
      {"[FEN \"B:W5:B29\"]\n*", "FEN \"B:W5:B29\": a black man on square 29, its crowning row"},
      {"[FEN \"W:W5,K1:B\"]\n*", "FEN \"W:W5,K1:B\": black has no pieces"},
      {"[MenPerSide \"17\"]\n*", "MenPerSide \"17\" is not 1 to 16"},
      // A value quoted in a refusal keeps it on one line, however the file breaks it.
      {"[FEN \"W:W23:B12\r\x01\"]\n*", "FEN square list \"12??\" is not like"},
      {"[MenPerSide \"1\r7\"]\n*", "MenPerSide \"1?7\" is not 1 to 16"},
      {"1. 22-18 9-13\n2. 18-14 *", "game 1: move 2 (white 18-14) is illegal (line 2)"},
      {"[FEN \"W:W23:B19,10\"]\n1. 23x14 *", "move 1 (white 23x14) stops before the capture is complete"},
      {"1. 22-18 9-13 2. 18x9 3x10 *", "move 2 (black 3x10) is illegal"},   // 5x14 or 6x13 was due
      {"1. 22-99 *", "names a square outside 1 to 32"},
  };
  for (const Case& c : cases) {
    const Imported result = import(c.text);
    EXPECT_NE(result.error.find(c.says), std::string::npos) << c.text << "\n  gave: " << result.error;
    EXPECT_EQ(result.error.find_first_of("\r\n"), std::string::npos) << c.text;
  }
}
