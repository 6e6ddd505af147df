// The stored-game file: little-endian 16-bit words holding 7000 + the number of moves,
// the moves, the variant, an optional start position and a zero-terminated comment.
// Every reader and writer of the format (the game, the tool, the fuzzer) goes through here.
#pragma once
#include <cstdint>
#include "rules/board.h"
#include "rules/record.h"

constexpr int16_t GAME_FILE_BASE = 7000;
constexpr int16_t GAME_FILE_MAX_MOVES = 1000;    // the first word stays within 7000..8000
constexpr int32_t GAME_FILE_BYTES = 3998;        // the most bytes read from a file

// The results of parseGameFile.
constexpr int16_t GAME_FILE_OK = 0;
constexpr int16_t GAME_FILE_NOT_GAME = 1;        // first word outside 7000..8000: stay silent
constexpr int16_t GAME_FILE_BAD = 2;             // looks like a game file but cannot be played

// A stored game unpacked from its words.
struct GameFile {
  int16_t moveCount;
  uint16_t moves[GAME_FILE_MAX_MOVES];  // record entries: from-index * 256 + to-index, in playing order
  int16_t width;
  int16_t height;
  int16_t corner;
  int16_t fromStartPosition;            // 1: the variant's start position, cells unused
  int16_t startColor;                   // read only when fromStartPosition is 0
  int16_t menPerSide;
  int16_t cells[BOARD_CELLS];       // cells 0..gameFileLastCell() of the start position
  char comment[GAME_COMMENT_SIZE];      // always zero-terminated
  // Why parseGameFile gave GAME_FILE_BAD, for the tool's messages ("" otherwise).
  const char* problem = "";
};

// The highest board index the file stores for a start position: (height + 2) * (width + 2).
int16_t gameFileLastCell(int16_t width, int16_t height);

// bytes holds GAME_FILE_BYTES bytes, zero past the end of the file. On GAME_FILE_OK, game
// holds a variant the board and the engine can take; otherwise game is unspecified.
// A comment longer than 199 characters is cut, not refused.
int16_t parseGameFile(const uint8_t* bytes, GameFile& game);

// Writes game into bytes (room for GAME_FILE_BYTES); returns the number of bytes, or 0
// when game has more moves than a file can hold or a board size outside 4 to 10.
int32_t encodeGameFile(const GameFile& game, uint8_t* bytes);

// Makes a checked stored game the one on the records handed in, at its start: its variant
// (the mode is left as it was), the board with its side to move, the record and the
// comment. Nothing is drawn and nothing replayed.
void installGameFile(GameVariant& variant, Position& position, Geometry& geometry, GameRecord& gameRecord,
                     const GameFile& game);
