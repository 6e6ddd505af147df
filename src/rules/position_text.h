// The position text: one of . w W b B per playable square, in square-number order from 1.
// One formatter and one reader, shared by the tool, the headless runner and the tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "rules/board.h"

// '.' for an empty square (or anything that is not a piece).
char positionChar(int16_t code);
// The position on its geometry's squares.
std::string formatPosition(const Position& position, const Geometry& geometry);
// Puts text on the playable squares of the current variant's board when it has the right
// length and only those characters; otherwise leaves the board as it was and says why in
// error. Any such position is taken, even one no game could reach.
bool readPositionText(Position& position, const Geometry& geometry, std::string_view text, std::string& error);
// readPositionText that also refuses what the variant cannot hold (positionHolds, with
// no more pieces a side than its men).
bool placePositionText(const GameVariant& variant, Position& position, const Geometry& geometry, std::string_view text,
                       std::string& error);
// Whether the position is one the variant can hold, else why not in error: a man on its
// crowning row, a side without pieces, a side with more than mostPieces. The one check
// for every position given from outside (--position, a PDN file's FEN, which may start a
// game with as many pieces as a stored game can hold).
bool positionHolds(const GameVariant& variant, const Position& position, const Geometry& geometry, int16_t mostPieces,
                   std::string& error);
