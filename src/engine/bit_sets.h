// The bit sets the search keeps beside the board, by cell code, and the sets of the pieces
// that can jump or step each way; the bits are the rules' layout (rules/bitboard_layout.h).
#pragma once
#include <cstdint>
#include "rules/bitboard_layout.h"
#include "rules/board.h"
#include "rules/moves.h"

// The squares the evaluation's fixed patterns test, as bits (0 for a square off the
// board, which holds no piece and is not empty). A pair of men whose squares are not
// both on the board gets every bit, which no set can hold.
// The back-rank terms of one side's two corners as a table: what they read of that side's
// men (own) and of the opponent's (other), squares that do not overlap, is hashed by a
// multiplier found for this layout into the table's index.
constexpr int RANK_INDEX_BITS = 10;
struct RankTable {
  SquareSet own, other;
  uint64_t multiplier;
  int16_t value[1 << RANK_INDEX_BITS];

  int16_t operator()(SquareSet ownMen, SquareSet otherMen) const {
    return value[(((ownMen & own) | (otherMen & other)) * multiplier) >> (64 - RANK_INDEX_BITS)];
  }
};

struct PatternMasks {
  SquareSet anchor[4];
  SquareSet intruder[4];
  SquareSet mates[4];
  SquareSet pair[2][2];   // bottom, top: the double corners' two squares
  SquareSet trapMan[2];   // the 8 by 8 board's trapped men: WHITE's side first
  SquareSet trapKing[2];
  SquareSet trapBack[2];
  // BLACK's corners (the bottom ones) and WHITE's; false where no multiplier was found
  // or the squares overlap, and the terms are worked out from the masks.
  bool rankTables;
  RankTable bottomRank, topRank;
};

// The sets the search keeps beside the board, rebuilt by buildOccupancy.
struct BitSets {
  // By cell code: EMPTY (0) holds the empty playable squares, 2 to 5 the pieces; 1 unused.
  SquareSet occupancy[6];
  // The list position of the piece on each occupied square, kept by the search beside the
  // lists so that a captured piece is found without walking its list.
  int16_t listSlot[BOARD_CELLS];
  PatternMasks patternMasks;

  void reset() { *this = BitSets{}; }
};


// Counting the pieces in a set without a library call (the build targets no popcount
// instruction): the bits summed in nibbles, then in bytes, then the bytes together. Sets
// may be added between the steps while every field stays below its limit.
inline SquareSet piecesByNibble(SquareSet x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  return (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
}
inline SquareSet piecesByByte(SquareSet nibbles) {
  return (nibbles & 0x0F0F0F0F0F0F0F0Fu) + ((nibbles >> 4) & 0x0F0F0F0F0F0F0F0Fu);
}
inline int piecesOfBytes(SquareSet bytes) { return static_cast<int>((bytes * 0x0101010101010101u) >> 56); }
inline int piecesIn(SquareSet x) { return piecesOfBytes(piecesByByte(piecesByNibble(x))); }

// The pieces of SIDE that can jump each way, in the generators' direction order: the
// side's forward pair first (men over men, kings over any piece), then the backward pair
// (kings only). Down the board the bit index rises.
struct JumpSets {
  SquareSet toward[4];
};

// The steps of SIDE in the generators' order: the pieces whose step each way lands on an
// empty square, the side's forward pair for every piece, then the backward pair for kings.
struct StepSets {
  SquareSet step[4];
  PackedMove offset[4];
  SquareSet kings;
};

// The steps the sets offer: the listing writes one for each piece's bit in each way's set.
// The four sets are summed as they are counted: at most 8 a nibble for two, 32 a byte for
// four, and fewer than 256 in all (a board has at most 50 squares to play).
[[gnu::always_inline]] inline uint16_t stepCount(const StepSets& t) {
  SquareSet bytes = piecesByByte(piecesByNibble(t.step[0]) + piecesByNibble(t.step[1]));
  if (t.kings) bytes += piecesByByte(piecesByNibble(t.step[2]) + piecesByNibble(t.step[3]));   // most sides have none
  return static_cast<uint16_t>(piecesOfBytes(bytes));
}

