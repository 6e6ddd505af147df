// Writing a stored game as PDN, for other draughts programs and for pdn-import to read back.
#pragma once
#include <cstdint>
#include <string>
#include "rules/board.h"
#include "rules/board_records.h"

struct GameFile;

// The game, as played in mode (which decides whether it is over): tags, then the moves
// numbered in pairs, lines of at most 80 characters. Returns "" and sets text, or a
// one-line reason. Plays the game on board's records and leaves it there at its end.
std::string writePdn(BoardRecords& board, const GameFile& game, GameMode mode, std::string& text);
