// The static evaluation, always from WHITE's side, and the piece counts it rests on.
#pragma once
#include <cstdint>
#include "rules/board.h"
#include "rules/corners.h"

// Heuristic values stay within this: beyond it they would pass for a won or lost game,
// and at the open window's bound a node would record no best move.
constexpr int EVAL_LIMIT = 30000;

// By a side's number of pieces or kings; one entry for every piece a list can hold, so an
// edited position with many pieces stays inside the tables.
constexpr int MATERIAL_TABLE_SIZE = PIECE_LIST_SIZE + 1;

// The evaluation's piece counts and tables, rebuilt for every think.
struct EvalTables {
  int16_t pieceCount[6];                 // by cell code 2 to 5
  int16_t whiteTotal;
  int16_t blackTotal;
  int16_t manTable[MATERIAL_TABLE_SIZE];
  int16_t kingTable[MATERIAL_TABLE_SIZE];
  int16_t gamePhase;                     // 100 at the start, below 67 the end game
  int16_t whiteManTable[NUMBER_TABLE_SIZE];   // per board index, from the owner's side
  int16_t blackManTable[NUMBER_TABLE_SIZE];
  int16_t whiteKingTable[NUMBER_TABLE_SIZE];
  int16_t blackKingTable[NUMBER_TABLE_SIZE];

  void reset() { *this = EvalTables{}; }
};

// A node's pieceCount of codes 2 to 5 in one word, 16 bits a code: the search hands the
// counts down the tree in a register, and a move changes them with one add. No count is
// ever below 0, so no field borrows from the next.
struct PieceCounts {
  uint64_t packed = 0;

  static constexpr unsigned shift(int16_t code) { return 16u * static_cast<unsigned>(code - BLACK_MAN); }
  int16_t of(int16_t code) const { return static_cast<int16_t>((packed >> shift(code)) & 0xFFFF); }
  int16_t whites() const { return static_cast<int16_t>(of(WHITE_MAN) + of(WHITE_KING)); }
  int16_t blacks() const { return static_cast<int16_t>(of(BLACK_MAN) + of(BLACK_KING)); }
  void take(int16_t code) { packed -= uint64_t{1} << shift(code); }
  void crown(int16_t man) {
    packed += (uint64_t{1} << shift(static_cast<int16_t>(man + 1))) - (uint64_t{1} << shift(man));
  }

  // From and into a pieceCount array (by cell code).
  static PieceCounts ofPieceCount(const int16_t* pieceCount) {
    PieceCounts c;
    for (int16_t code = BLACK_MAN; code <= WHITE_KING; ++code) {
      c.packed |= static_cast<uint64_t>(static_cast<uint16_t>(pieceCount[code])) << shift(code);
    }
    return c;
  }
  void toPieceCount(int16_t* pieceCount) const {
    for (int16_t code = BLACK_MAN; code <= WHITE_KING; ++code) pieceCount[code] = of(code);
  }
};

// The four values of one playable square in the positional tables, before scaling.
struct SquareValues {
  int16_t wm, bm, wk, bk;
};
