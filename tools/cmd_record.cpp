// record: writes a stored-game file from turns in the notation of the moves command, from
// the variant's start or a given position, for the game's viewer to replay.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "cp437.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "rules/written_turns.h"
#include "variant_options.h"
#include "whole_files.h"
#include "rules/board_records.h"

namespace {

BoardRecords board;   // the command's own

VariantOptions variantOptions;
std::string movesText;
std::string commentText;
std::string outName;

// Returns the status as well as setting it, so that runRecord can leave with it; the command's
// callback drops the value, and toolStatus is what remains.
int refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  toolStatus = 2;
  return 2;
}

// The upper bound comes from the geometry, so this holds only after the variant options have been
// applied to the board.
bool validNumbers(const WrittenTurn& turn) {
  return std::all_of(turn.numbers.begin(), turn.numbers.end(), [](int16_t n) { return n >= 1 && n <= board.geometry.playableCount; });
}

int runRecord() {
  // The viewer shows the comment in code page 437, one byte a character.
  std::string comment, why;
  if (!utf8ToCp437(commentText, comment, why)) return refuse("--comment " + why);
  // One byte of the field is kept for the closing zero. The strcpy further down has no bound of
  // its own and relies on this test.
  if (comment.size() > static_cast<size_t>(GAME_COMMENT_SIZE - 1))
    return refuse("--comment is longer than " + std::to_string(GAME_COMMENT_SIZE - 1) + " characters");
  if (!applyVariantOptionsOrRefuse(variantOptions, recordsOf(board))) return 2;

  static GameFile game;
  // Clears every field before filling, so nothing is left from an earlier run in the static
  // object.
  game = GameFile{};
  // The viewer begins at the variant's start with white to move unless told otherwise.
  game.fromStartPosition = (variantOptions.position.empty() && board.position.color == WHITE) ? 1 : 0;
  // The start is copied before any turn is played, because playWrittenTurns works on this same
  // position.
  game.startColor = board.position.color;
  std::memcpy(game.cells, board.position.board, sizeof game.cells);
  game.width = board.variant.width;
  game.height = board.variant.height;
  game.corner = board.variant.corner;
  game.menPerSide = board.variant.menPerSide;
  std::strcpy(game.comment, comment.c_str());
  // The entries are counted from here, so that the record holds this game's moves alone.
  board.gameRecord.recordCount = 0;

  // Splits at any white space, so line breaks between turns do as well as blanks.
  std::istringstream words(movesText);
  std::vector<WrittenTurn> turns;
  for (std::string word; words >> word;) {
    // Added before it is parsed, so turns.size() is already the number of this move, counted from
    // 1, in the message below.
    turns.emplace_back();
    if (!parseWrittenTurn(word, turns.back()) || !validNumbers(turns.back()))
      return refuse("move " + std::to_string(turns.size()) + " (" + word + ") is not a turn like 22-18 or 23x14x5");
  }
  const WrittenGameResult played = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack, board.gameRecord, turns, GAME_FILE_MAX_MOVES);
  // Not an error: an ambiguous turn is played as its first candidate, and the user is told. Turn
  // indexes start at 0, so u.turn 4 is reported as move 5.
  for (const UnsettledTurn& u : played.unsettled) {
    std::fprintf(stderr, "warning: move %d (%s) could be %s; the first is taken\n", u.turn + 1,
                 turns[static_cast<size_t>(u.turn)].text.c_str(), u.candidates.c_str());
  }
  // A negative failedTurn means that all turns were played.
  if (played.failedTurn >= 0) {
    const WrittenTurn& bad = turns[static_cast<size_t>(played.failedTurn)];
    // Too long a game also arrives as a failed turn, so it is told apart first and gets its own
    // message.
    if (played.tooLong)
      return refuse("more than " + std::to_string(GAME_FILE_MAX_MOVES) + " moves: a game file holds no more");
    return refuse("move " + std::to_string(played.failedTurn + 1) + " (" + bad.text + ") " + played.reason);
  }
  // Written turns and record entries are counted apart, since a capture of several jumps can take
  // more than one entry.
  const int number = static_cast<int>(turns.size());
  game.moveCount = board.gameRecord.recordCount;
  // The record is filled from index 1 and the file's list from 0: entry 1 goes to moves[0].
  for (int16_t i = 0; i < board.gameRecord.recordCount; ++i) game.moves[i] = board.gameRecord.record[i + 1];

  static uint8_t bytes[GAME_FILE_BYTES];
  const int32_t size = encodeGameFile(game, bytes);
  if (!writeWholeFile(outName, bytes, static_cast<size_t>(size), why)) return refuse(why);
  std::printf("%s: %d turns, %d entries, %d bytes\n", outName.c_str(), number, game.moveCount, size);
  return 0;
}

ToolCommand recordCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("record", "write a stored-game file for the game's viewer");
  addVariantOptions(command, variantOptions);
  command->add_option("--moves", movesText, "the turns, e.g. \"22-18 11-14 18x11\"")->required();
  command->add_option("--comment", commentText, "shown under the board while the viewer runs");
  command->add_option("--out", outName, "the file to write")->required();
  command->callback([] { runRecord(); });
});

}  // namespace
