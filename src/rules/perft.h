// Walking the tree of complete turns with the game's own generators and capture
// valuation: a turn is a plain move or a whole capture sequence, played jump by jump,
// each further jump chosen among those the maximum-capture rule keeps on the position
// after the earlier jumps.
#pragma once
#include <cstdint>
#include "rules/moves.h"

// Leaves of the turn tree of the given depth from the position on board with color to
// move, counted on bit sets (perftByBits) when the board fits them, else by perftByLists.
// Leaves the board and color as found; -1 when the tree cannot be counted.
int64_t perft(Position& position, Geometry& geometry, MoveStack& moveStack, int16_t depth);

// The same count walked on the piece lists and the move stack with the game's generators,
// kept as the check on the bit-set walk. Rebuilds the piece lists and resets the move
// stack. Returns -1 when the tree would not fit on the move stack.
int64_t perftByLists(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t depth);

// Calls visit for every legal turn of color in generation order with its squares (the
// from-square, then every landing square) and whether it captures. Same preconditions and effects as perft.
constexpr int TURN_SQUARES_MAX = 64;
using TurnVisitor = void (*)(const int16_t* squares, int16_t count, int16_t capture, void* context);
void forEachTurn(Position& position, const Geometry& geometry, MoveStack& moveStack, TurnVisitor visit,
                 void* context);
