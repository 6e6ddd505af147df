// The tags that shape a PDN game: GameType (the game, the board and its numbering) and FEN
// (the start position), read into the game's variant and written from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "rules/board_records.h"

// Where the file's square 1 lies, from white's side of the board.
enum class PdnFirstSquare : int16_t { BOTTOM_LEFT = 0, BOTTOM_RIGHT = 1, TOP_LEFT = 2, TOP_RIGHT = 3 };

struct PdnBoard {
  int16_t width = 8;
  int16_t height = 8;
  int16_t corner = 1;
  PdnFirstSquare firstSquare = PdnFirstSquare::TOP_LEFT;   // our numbering's own
};

// GameType "22", "22,W,8,8,N2,1" or missing (value nullptr): Italian draughts; the board
// from the full form. Returns "" or a one-line reason.
std::string readGameType(const std::string* value, PdnBoard& pdn);
// The GameType of a variant: "22" for the standard board, else the full form.
std::string gameTypeText(int16_t width, int16_t height, int16_t corner);

// After setupBoard for the board's variant: our number of each of the file's square
// numbers, index 0 unused; 0 past the last square.
std::vector<int16_t> pdnNumbering(const GameVariant& variant, const Geometry& geometry, const PdnBoard& board);

// FEN "W:W21-32:B1-12" ('K' before a king, 'B:' for black to move) on board's variant:
// places the pieces, sets color. Returns "" or a one-line reason.
std::string readFen(BoardRecords& board, const std::string& value, const std::vector<int16_t>& numbering);
// The position with color to move as FEN, runs of squares as ranges.
std::string fenText(const Position& position, const Geometry& geometry);
