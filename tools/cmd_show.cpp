// show: prints a stored-game file: its variant, its start, its comment and its moves in
// the notation of the moves command, grouped into turns.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commands.h"
#include "cp437.h"
#include "platform/files.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/position_text.h"
#include "rules/record.h"
#include "rules/board_records.h"

namespace {

BoardRecords board;   // the command's own

std::string fileName;

const char* sideName(Side side) { return side == WHITE ? "white" : "black"; }

bool isJump(int16_t from, int16_t to) {
  const int16_t d = static_cast<int16_t>(std::abs(to - from));
  return d == 2 * (board.geometry.stride - 1) || d == 2 * (board.geometry.stride + 1);
}

void refuse(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", fileName.c_str(), why.c_str());
  toolStatus = 2;
}

// Replays the stored entries as the viewer does, one turn per line, and stops where the
// viewer would: at an entry without a piece on its from-square or that the rules refuse.
void printMoves(const GameFile& game) {
  std::string line;
  int16_t lineSide = 0;
  int turn = 0;
  board.gameRecord.recordCount = 0;
  for (int16_t i = 0; i < game.moveCount; ++i) {
    const int16_t from = recordFrom(game.moves[i]), to = recordTo(game.moves[i]);
    const int16_t side = board.position.board[from] & 6;
    if (!line.empty() && side != lineSide) {
      std::printf("%s (the capture is not complete)\n", line.c_str());
      line.clear();
    }
    if (side != 0) board.position.color = static_cast<Side>(side);
    if (side == 0 || playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, from, to) != 0) {
      if (!line.empty()) std::printf("%s\n", line.c_str());
      line.clear();
      if (side == 0 && i > 0 && board.position.captureContinues == 0) board.position.color = opponent(board.position.color);
      std::printf("entry %d (index %d to %d) is refused: the viewer stops before it\n", i + 1, from, to);
      break;
    }
    if (line.empty()) {
      lineSide = side;
      line = std::to_string(++turn) + ". " + sideName(board.position.color) + " " + std::to_string(board.geometry.squareNumber[from]);
    }
    line += (isJump(from, to) ? "x" : "-") + std::to_string(board.geometry.squareNumber[to]);
    if (board.position.captureContinues == 0) {
      std::printf("%s\n", line.c_str());
      line.clear();
    }
  }
  if (!line.empty()) std::printf("%s (the capture is not complete)\n", line.c_str());
  // The side to move at the end, as the viewer leaves it.
  if (game.moveCount > 0 && board.gameRecord.recordCount == game.moveCount) board.position.color = opponent(board.position.color);
  std::printf("end: %s, %s to move\n", formatPosition(board.position, board.geometry).c_str(), sideName(board.position.color));
}

void runShow() {
  static uint8_t bytes[GAME_FILE_BYTES];
  std::memset(bytes, 0, sizeof bytes);
  size_t size = 0;
  // As the viewer reads it: a regular file, at most the format's size of it.
  const FileRefusal refusal = readRegularFile(fileName.c_str(), bytes, sizeof bytes, false, size);
  if (refusal != FileRefusal::NONE) return refuse(fileRefusalText(refusal));
  static GameFile game;
  const int16_t result = parseGameFile(bytes, game);
  if (result == GAME_FILE_NOT_GAME) {
    const int first = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
    return refuse("not a game file (" + std::to_string(size) + " bytes, first word " + std::to_string(first) +
                  ", not 7000 to 8000)");
  }
  if (result == GAME_FILE_BAD) return refuse(std::string("bad game file: ") + game.problem);

  installGameFile(board.variant, board.position, board.geometry, board.gameRecord, game);
  std::printf("variant: %dx%d, corner %d, %d men per side\n", game.width, game.height, game.corner, game.menPerSide);
  if (game.fromStartPosition != 0) {
    std::printf("start: the variant's start board.position, white to move\n");
  } else {
    std::printf("start: %s, %s to move\n", formatPosition(board.position, board.geometry).c_str(), sideName(board.position.color));
  }
  std::printf("comment: %s\n", cp437ToUtf8(std::string(game.comment, strnlen(game.comment, sizeof game.comment))).c_str());
  std::printf("entries: %d\n", game.moveCount);
  printMoves(game);
}

ToolCommand showCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("show", "print a stored-game file");
  command->add_option("file", fileName, "the game file")->required();
  command->callback(runShow);
});

}  // namespace
