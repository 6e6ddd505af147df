// The turn tree counted on bit sets: the same leaves as the list walk of perft.h, found
// with shifts and population counts instead of the piece lists and the move stack.
#pragma once
#include <cstdint>
#include "rules/board.h"

// Leaves of the turn tree of the given depth from the position on board with color to
// move; board, color, the piece lists and the move stack are not touched. Returns -1
// when the board does not fit the bit layout (never for the sizes the setup screen allows).
int64_t perftByBits(const Position& position, Geometry& geometry, int16_t depth);
