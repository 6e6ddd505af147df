// Bit sets of the board by cell code, kept by the search beside the board so that the
// jumps of a side are found with a few shifts rather than by testing every piece.
// The playable squares are numbered along a row stride made odd (one ghost column more
// on boards of even width), so they all share a parity and half their index is dense:
// the largest board's 50 squares fit in 64 bits, and each diagonal is one fixed shift.
// The border and the ghost cells are in no set, so no shift can wrap across a row.
#pragma once
#include <cstdint>
#include "rules/board.h"

using SquareSet = uint64_t;

// By cell code: EMPTY (0) holds the empty playable squares, 2 to 5 the pieces; 1 unused.
extern SquareSet occupancy[6];
extern SquareSet squareBit[BOARD_CELLS];   // the bit of a playable index, 0 elsewhere
extern unsigned shortShift;                 // the bits between diagonal neighbours going
extern unsigned longShift;                  // down-left (short) and down-right (long)
extern bool occupancyUsable;                // false: the board does not fit (never so far)
// The list position of the piece on each occupied square, kept by the search beside the
// lists so that a captured piece is found without walking its list.
extern int16_t listSlot[BOARD_CELLS];
extern int16_t squareOfBit[64];            // the board index of each bit

// Rebuilds the sets and the bit table from the board, and the list positions from the lists.
void buildOccupancy();

// Moves the bit of a piece between its set and the empty set; applied twice it undoes itself.
inline void toggleSquare(int16_t code, int16_t square) {
  occupancy[code] ^= squareBit[square];
  occupancy[EMPTY] ^= squareBit[square];
}

// Lists the jumps of side exactly as generateCaptures does (captureFound 1, pieceIndex
// the last piece in the list), walking only the pieces whose bit says they can jump.
// False, with nothing written, when side has no jump.
bool listJumps(int16_t side);
template <int16_t SIDE>
bool listJumpsOf();
