// perft divided by the root turn: the count under each legal turn of the side to move,
// in generation order, to find where two counts part.
#pragma once
#include <cstdint>
#include "rules/perft.h"

enum class PerftWalk { BITS, LISTS };   // perft, or perftByLists

// Plays a whole turn given by its squares (the from-square, then every landing square)
// on board: the mover lands on the last square, every piece jumped over leaves, a man
// reaching its crowning row is crowned. color is not changed.
void playTurnSquares(Position& position, const Geometry& geometry, const int16_t* squares, int16_t count,
                     int16_t capture);

// Calls visit for every legal turn of color, as forEachTurn lists them, with the leaves
// of depth - 1 below it counted by walk (-1 when they cannot be counted). Leaves the board
// and color as found.
using DivideVisitor = void (*)(const int16_t* squares, int16_t count, int16_t capture, int64_t leaves,
                               void* context);
void perftDivide(Position& position, Geometry& geometry, MoveStack& moveStack, int16_t depth, PerftWalk walk,
                 DivideVisitor visit, void* context);
