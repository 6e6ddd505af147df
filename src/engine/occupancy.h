// The search's bit sets of the board by cell code, kept beside the board so that the
// jumps of a side are found with a few shifts rather than by testing every piece: the
// members that read them, inlined into the tree.
#pragma once
#include <bit>
#include <cstdint>
#include "rules/bitboard_layout.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "engine/engine.h"

// Moves the bit of a piece between its set and the empty set; applied twice it undoes itself.
inline void Search::toggleSquare(int16_t code, int16_t square) {
  bitSets.occupancy[code] ^= geometry.bits.squareBit[square];
  bitSets.occupancy[EMPTY] ^= geometry.bits.squareBit[square];
}

// Whether the piece `code` of SIDE on square has a jump: men forward over men only, kings
// every way over any piece. WHITE's forward is down the board.
template <Side SIDE>
inline bool Search::pieceCanJump(int16_t code, int16_t square) const {
  const SquareSet empty = bitSets.occupancy[EMPTY];
  const SquareSet over = (code & 1) ? bitSets.occupancy[opponent(SIDE)] | bitSets.occupancy[opponent(SIDE) + 1] : bitSets.occupancy[opponent(SIDE)];
  const Diagonals d = geometry.bits.diagonals();
  const SquareSet down = d.jumpersDownLeft(over, empty) | d.jumpersDownRight(over, empty);
  const SquareSet up = d.jumpersUpLeft(over, empty) | d.jumpersUpRight(over, empty);
  const SquareSet ways = (code & 1) ? down | up : SIDE == WHITE ? down : up;
  return (ways & geometry.bits.squareBit[square]) != 0;
}

// Whether SIDE's piece on the square of `bit` has a jump on the given sets: the
// opponent's men, all the opponent's pieces, the empty squares.
template <Side SIDE>
inline bool Search::pieceJumpsOn(bool king, SquareSet bit, SquareSet theirMen, SquareSet theirs, SquareSet empty) const {
  const Diagonals d = geometry.bits.diagonals();
  const SquareSet over = king ? theirs : theirMen;
  const SquareSet down = d.jumpersDownLeft(over, empty) | d.jumpersDownRight(over, empty);
  const SquareSet up = d.jumpersUpLeft(over, empty) | d.jumpersUpRight(over, empty);
  const SquareSet ways = king ? down | up : SIDE == WHITE ? down : up;
  return (ways & bit) != 0;
}

// Whether any piece of SIDE has a jump on the given sets: SIDE's men and kings, then as
// above. The men's answer takes no branch (whether a reply is a quiet leaf rests on it,
// and that is hard to foresee); the kings are looked at only when there are some.
template <Side SIDE>
inline bool Search::canJumpOn(SquareSet men, SquareSet kings, SquareSet theirMen, SquareSet theirs, SquareSet empty) const {
  const Diagonals d = geometry.bits.diagonals();
  SquareSet hit = men & (SIDE == WHITE ? d.jumpersDownLeft(theirMen, empty) | d.jumpersDownRight(theirMen, empty)
                                       : d.jumpersUpLeft(theirMen, empty) | d.jumpersUpRight(theirMen, empty));
  if (kings) {
    hit |= kings & (d.jumpersDownLeft(theirs, empty) | d.jumpersDownRight(theirs, empty) |
                    d.jumpersUpLeft(theirs, empty) | d.jumpersUpRight(theirs, empty));
  }
  return hit != 0;
}

// The jump offset of direction d (0 to 3) in that order.
template <Side SIDE>
[[gnu::always_inline]] inline int16_t Search::jumpOffsetOf(int d) const {
  const bool down = (SIDE == WHITE) == (d < 2);   // WHITE's forward pair is down the board
  const bool left = d % 2 == 0;
  return down ? (left ? geometry.jumpDownLeft : geometry.jumpDownRight) : (left ? geometry.jumpUpLeft : geometry.jumpUpRight);
}

template <Side SIDE>
[[gnu::always_inline]] inline JumpSets Search::jumpSetsOf(SquareSet men, SquareSet kings, SquareSet theirMen,
                                                  SquareSet theirs, SquareSet empty) const {
  const Diagonals d = geometry.bits.diagonals();
  const auto downLeft = [&](SquareSet over) { return d.jumpersDownLeft(over, empty); };
  const auto downRight = [&](SquareSet over) { return d.jumpersDownRight(over, empty); };
  const auto upLeft = [&](SquareSet over) { return d.jumpersUpLeft(over, empty); };
  const auto upRight = [&](SquareSet over) { return d.jumpersUpRight(over, empty); };
  JumpSets j;
  if constexpr (SIDE == WHITE) {
    j.toward[0] = men & downLeft(theirMen);
    j.toward[1] = men & downRight(theirMen);
  } else {
    j.toward[0] = men & upLeft(theirMen);
    j.toward[1] = men & upRight(theirMen);
  }
  j.toward[2] = 0;
  j.toward[3] = 0;
  // Most nodes have no kings of the side: their sets are then known to be empty.
  if (kings) {
    j.toward[0] |= kings & (SIDE == WHITE ? downLeft(theirs) : upLeft(theirs));
    j.toward[1] |= kings & (SIDE == WHITE ? downRight(theirs) : upRight(theirs));
    j.toward[2] = kings & (SIDE == WHITE ? upLeft(theirs) : downLeft(theirs));
    j.toward[3] = kings & (SIDE == WHITE ? upRight(theirs) : downRight(theirs));
  }
  return j;
}

// The last entry that still holds a piece, as the whole-side generators leave pieceIndex.
inline int16_t Search::lastLiveEntry(const PieceList& list) const {
  for (int16_t i = static_cast<int16_t>(list.count - 1); i >= 0; --i) {
    if (list.squares[i] != 0) return i;
  }
  return moveStack.pieceIndex;
}

// listJumps for the search, inlined into its nodes: no jump, or the one piece that jumps,
// the usual cases, are settled without a call. Without LAST_INDEX pieceIndex is left as it
// is (past a list that disagrees with the kept positions): the search sets it before
// every generator that reads it.
template <Side SIDE, bool LAST_INDEX>
inline bool Search::listJumpsOf() {
  constexpr Side OTHER = opponent(SIDE);
  const SquareSet kings = bitSets.occupancy[SIDE + 1];
  const SquareSet theirMen = bitSets.occupancy[OTHER];
  const JumpSets j =
      jumpSetsOf<SIDE>(bitSets.occupancy[SIDE], kings, theirMen, theirMen | bitSets.occupancy[OTHER + 1], bitSets.occupancy[EMPTY]);
  const SquareSet any = j.toward[0] | j.toward[1] | j.toward[2] | j.toward[3];
  if (!any) return false;
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  const int16_t sq = geometry.bits.squareOfBit[std::countr_zero(any)];
  const int16_t i = bitSets.listSlot[sq];
  if ((any & (any - 1)) != 0 || static_cast<uint16_t>(i) >= static_cast<uint16_t>(list.count) ||
      list.squares[i] != sq) {
    return listJumpsInOrder<SIDE, LAST_INDEX>(j, kings != 0);
  }
  // Each way is written into the next slot and kept when the piece can jump it.
  StackedMove* const moves = moveStack.moves;
  const PackedMove piece = packedPiece(sq, i);
  moves[1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(0)));
  uint16_t n = j.toward[0] != 0;
  moves[n + 1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(1)));
  n = static_cast<uint16_t>(n + (j.toward[1] != 0));
  if (kings) {
    moves[n + 1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(2)));
    n = static_cast<uint16_t>(n + (j.toward[2] != 0));
    moves[n + 1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(3)));
    n = static_cast<uint16_t>(n + (j.toward[3] != 0));
  }
  moveStack.moveCount = n;
  moveStack.captureFound = 1;
  if (LAST_INDEX) moveStack.pieceIndex = lastLiveEntry(list);
  return true;
}
