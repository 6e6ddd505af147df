// The board's second representation: one bit per playable square in a 64-bit set.
// The playable squares are numbered along a row stride made odd (one ghost column more
// on boards of even width), so they all share a parity and half their index is dense:
// the largest board's 50 squares fit in 64 bits, and each diagonal is one fixed shift.
// The border and the ghost cells are in no set, so no shift can wrap across a row.
// Down the board (toward row height) the bit index rises.
#pragma once
#include <cstdint>
#include "rules/board_size.h"

using SquareSet = uint64_t;
constexpr int SQUARE_SET_BITS = 64;

// The bits between diagonal neighbours on a row stride made odd: down-left the short
// shift, down-right the long one.
constexpr unsigned shortShiftOf(int oddStride) { return static_cast<unsigned>((oddStride - 1) / 2); }
constexpr unsigned longShiftOf(int oddStride) { return static_cast<unsigned>((oddStride + 1) / 2); }

// The four diagonal directions as shifts, every set operation on them in one place.
struct Diagonals {
  unsigned s;   // short
  unsigned l;   // long

  // The squares one step from those of x.
  SquareSet downLeft(SquareSet x) const { return x << s; }
  SquareSet downRight(SquareSet x) const { return x << l; }
  SquareSet upLeft(SquareSet x) const { return x >> l; }
  SquareSet upRight(SquareSet x) const { return x >> s; }
  // The squares from which a jump that way over a piece of `over` lands on `empty`.
  SquareSet jumpersDownLeft(SquareSet over, SquareSet empty) const { return upRight(over & upRight(empty)); }
  SquareSet jumpersDownRight(SquareSet over, SquareSet empty) const { return upLeft(over & upLeft(empty)); }
  SquareSet jumpersUpLeft(SquareSet over, SquareSet empty) const { return downRight(over & downRight(empty)); }
  SquareSet jumpersUpRight(SquareSet over, SquareSet empty) const { return downLeft(over & downLeft(empty)); }
  // Where the jumps that way from the squares of `at` over a piece of `over` land on `empty`.
  SquareSet landingsDownLeft(SquareSet at, SquareSet over, SquareSet empty) const {
    return downLeft(downLeft(at) & over) & empty;
  }
  SquareSet landingsDownRight(SquareSet at, SquareSet over, SquareSet empty) const {
    return downRight(downRight(at) & over) & empty;
  }
  SquareSet landingsUpLeft(SquareSet at, SquareSet over, SquareSet empty) const {
    return upLeft(upLeft(at) & over) & empty;
  }
  SquareSet landingsUpRight(SquareSet at, SquareSet over, SquareSet empty) const {
    return upRight(upRight(at) & over) & empty;
  }
};

// The layout of a geometry, built by buildBitLayout.
struct BitLayout {
  SquareSet squareBit[BOARD_CELLS];   // the bit of a playable index, 0 elsewhere
  int16_t squareOfBit[SQUARE_SET_BITS];   // the board index of each bit
  unsigned shortShift;                // the bits between diagonal neighbours going
  unsigned longShift;                 // down-left (short) and down-right (long)
  bool occupancyUsable;               // false: the board does not fit 64 bits
  SquareSet playableSquares;          // every playable square
  SquareSet whiteCrownSquares;        // row height, where white men are crowned
  SquareSet blackCrownSquares;        // row 1, where black men are crowned

  Diagonals diagonals() const { return {shortShift, longShift}; }
};

struct Geometry;
// Lays the bits out for geometry (its numbered squares and rows); setupBoard must have run.
// Cheap enough to call at the root of every search or count.
void buildBitLayout(Geometry& geometry);
