// Bit sets of the board by cell code, kept by the search beside the board so that the
// jumps of a side are found with a few shifts rather than by testing every piece. The
// bits are the rules' layout (rules/bitboard_layout.h).
#pragma once
#include <cstdint>
#include "rules/bitboard_layout.h"
#include "rules/board.h"

// By cell code: EMPTY (0) holds the empty playable squares, 2 to 5 the pieces; 1 unused.
extern SquareSet occupancy[6];
// The list position of the piece on each occupied square, kept by the search beside the
// lists so that a captured piece is found without walking its list.
extern int16_t listSlot[BOARD_CELLS];

// The squares the evaluation's fixed patterns test, as bits (0 for a square off the
// board, which holds no piece and is not empty). A pair of men whose squares are not
// both on the board gets every bit, which no set can hold.
struct PatternMasks {
  SquareSet anchor[4];
  SquareSet intruder[4];
  SquareSet mates[4];
  SquareSet pair[2][2];   // bottom, top: the double corners' two squares
  SquareSet trapMan[2];   // the 8 by 8 board's trapped men: WHITE's side first
  SquareSet trapKing[2];
  SquareSet trapBack[2];
};
extern PatternMasks patternMasks;

// Lays out the bits, rebuilds the sets from the board and the list positions from the lists.
void buildOccupancy();

// Moves the bit of a piece between its set and the empty set; applied twice it undoes itself.
inline void toggleSquare(int16_t code, int16_t square) {
  occupancy[code] ^= squareBit[square];
  occupancy[EMPTY] ^= squareBit[square];
}

// Whether the piece `code` of SIDE on square has a jump: men forward over men only, kings
// every way over any piece. WHITE's forward is down the board.
template <int16_t SIDE>
inline bool pieceCanJump(int16_t code, int16_t square) {
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet over = (code & 1) ? occupancy[6 - SIDE] | occupancy[7 - SIDE] : occupancy[6 - SIDE];
  const unsigned s = shortShift;
  const unsigned l = longShift;
  const SquareSet down = ((over & (empty >> s)) >> s) | ((over & (empty >> l)) >> l);
  const SquareSet up = ((over & (empty << l)) << l) | ((over & (empty << s)) << s);
  const SquareSet ways = (code & 1) ? down | up : SIDE == WHITE ? down : up;
  return (ways & squareBit[square]) != 0;
}

// Whether SIDE's piece on the square of `bit` has a jump on the given sets: the
// opponent's men, all the opponent's pieces, the empty squares.
template <int16_t SIDE>
inline bool pieceJumpsOn(bool king, SquareSet bit, SquareSet theirMen, SquareSet theirs, SquareSet empty) {
  const unsigned s = shortShift;
  const unsigned l = longShift;
  const SquareSet over = king ? theirs : theirMen;
  const SquareSet down = ((over & (empty >> s)) >> s) | ((over & (empty >> l)) >> l);
  const SquareSet up = ((over & (empty << l)) << l) | ((over & (empty << s)) << s);
  const SquareSet ways = king ? down | up : SIDE == WHITE ? down : up;
  return (ways & bit) != 0;
}

// Whether any piece of SIDE has a jump on the given sets: SIDE's men and kings, then as
// above.
template <int16_t SIDE>
inline bool canJumpOn(SquareSet men, SquareSet kings, SquareSet theirMen, SquareSet theirs, SquareSet empty) {
  const unsigned s = shortShift;
  const unsigned l = longShift;
  SquareSet ways = SIDE == WHITE ? ((theirMen & (empty >> s)) >> s) | ((theirMen & (empty >> l)) >> l)
                                 : ((theirMen & (empty << l)) << l) | ((theirMen & (empty << s)) << s);
  if (men & ways) return true;
  if (!kings) return false;
  ways = ((theirs & (empty >> s)) >> s) | ((theirs & (empty >> l)) >> l) | ((theirs & (empty << l)) << l) |
         ((theirs & (empty << s)) << s);
  return (kings & ways) != 0;
}

// Lists the jumps of side exactly as generateCaptures does (captureFound 1, pieceIndex
// the last piece in the list), walking only the pieces whose bit says they can jump.
// False, with nothing written, when side has no jump.
bool listJumps(int16_t side);
template <int16_t SIDE>
bool listJumpsOf();

// Lists the plain moves of side, known to have no jump, exactly as generateMovesKnown
// does, passing over the pieces whose bit says they cannot step.
void listPlainMoves(int16_t side);
template <int16_t SIDE>
void listPlainMovesOf();
