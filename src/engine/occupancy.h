// Bit sets of the board by cell code, kept by the search beside the board so that whether
// a side can jump anywhere is a few shifts rather than a walk through its piece list.
// Bit k stands for board index k + occupancyBase; every playable square of the largest
// board fits in 128 bits that way, and the border ring and unplayable cells are in no set.
#pragma once
#include <cstdint>
#include "rules/board.h"

using SquareSet = unsigned __int128;

// By cell code: EMPTY (0) holds the empty playable squares, 2 to 5 the pieces; 1 unused.
extern SquareSet occupancy[6];
extern SquareSet squareBit[BOARD_CELLS];   // the bit of a playable index, 0 elsewhere
extern bool occupancyUsable;                // false: the board does not fit (never so far)

// Rebuilds the sets and the bit table from the board.
void buildOccupancy();

// Moves the bit of a piece between sets; applied twice it undoes itself.
inline void toggleSquare(int16_t code, int16_t square) {
  occupancy[code] ^= squareBit[square];
  occupancy[EMPTY] ^= squareBit[square];
}

// Whether some piece of side has a jump under the rules of the generators: men forward
// over men only, kings in every direction over men and kings, onto an empty square.
template <int16_t SIDE>
inline bool sideCanJump() {
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet men = occupancy[SIDE];
  const SquareSet kings = occupancy[SIDE + 1];
  const SquareSet theirMen = occupancy[6 - SIDE];
  const unsigned left = static_cast<unsigned>(stride - 1);
  const unsigned right = static_cast<unsigned>(stride + 1);
  // WHITE's men move down the board (rising indexes), BLACK's up.
  SquareSet manJumps;
  if constexpr (SIDE == WHITE) {
    manJumps = ((theirMen & (empty >> left)) >> left) | ((theirMen & (empty >> right)) >> right);
  } else {
    manJumps = ((theirMen & (empty << left)) << left) | ((theirMen & (empty << right)) << right);
  }
  if (men & manJumps) return true;
  if (!kings) return false;
  const SquareSet theirs = theirMen | occupancy[7 - SIDE];
  const SquareSet kingJumps = ((theirs & (empty >> left)) >> left) | ((theirs & (empty >> right)) >> right) |
                              ((theirs & (empty << left)) << left) | ((theirs & (empty << right)) << right);
  return (kings & kingJumps) != 0;
}

inline bool canJump(int16_t side) {
  if (!occupancyUsable) return true;   // the generators then test every piece themselves
  return side == WHITE ? sideCanJump<WHITE>() : sideCanJump<BLACK>();
}
