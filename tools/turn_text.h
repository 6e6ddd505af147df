// A turn in square numbers: 22-18 for a plain move, 19x10 for a jump, 23x14x5 for a sequence.
#pragma once
#include <cstdint>
#include "rules/board.h"

// Writes the turn to standard output, without a line end.
void printTurnText(const Geometry& geometry, const int16_t* squares, int16_t count, int16_t capture);
