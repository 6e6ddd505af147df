// One step or jump made on the position and taken back, with a small undo record. The
// board changes always; with LISTS the mover's list entry follows it and a captured
// piece leaves a hole (square 0) in its side's list, which every reader of a list skips.
// Perft, the capture valuation and playGameMove make their moves here; the search's
// move loop makes the same changes together with its bit sets and counts
// (engine/search_move.h, held equal to these by tests/engine/test_search_move.cpp).
#pragma once
#include <cstdint>
#include "rules/board.h"

struct MoveUndo {
  int16_t from;
  int16_t to;
  int16_t over;           // the captured piece's square (jumps only)
  int16_t mover;          // the piece's code before the move
  int16_t captured;       // the captured piece's code (jumps only)
  int16_t capturedSlot;   // its entry in its side's list (jumps with LISTS only)
  int16_t index;          // the mover's entry in its side's list
  bool crowned;           // a man reached its far row
};

inline PieceList& pieceListOf(Position& position, Side side) {
  return side == WHITE ? position.whiteList : position.blackList;
}

// The list entry of the opponent's piece captured on square, by the checked look-up.
inline int16_t capturedListSlot(Position& position, Side mover, int16_t square, int16_t kind) {
  position.listCheckTag = 0;
  return mover == WHITE ? listPosBlack(position, square, kind) : listPosWhite(position, square, kind);
}

// side moves its piece at list entry index from `from` by offset; jump: the move takes
// the piece half way.
template <bool LISTS = true>
inline void makeMove(Position& position, const Geometry& geometry, Side side, int16_t from, int16_t offset, int16_t index, bool jump, MoveUndo& u) {
  u.from = from;
  u.to = static_cast<int16_t>(from + offset);
  u.index = index;
  u.mover = position.board[from];
  position.board[from] = EMPTY;
  if (LISTS) pieceListOf(position, side).squares[index] = u.to;
  u.crowned = geometry.promotionRow[u.to] && (u.mover & 1) == 0;
  position.board[u.to] = u.crowned ? static_cast<int16_t>(u.mover | 1) : u.mover;
  if (!jump) return;
  u.over = static_cast<int16_t>(from + offset / 2);
  u.captured = position.board[u.over];
  position.board[u.over] = EMPTY;
  if (!LISTS) return;
  u.capturedSlot = capturedListSlot(position, side, u.over, u.captured);
  pieceListOf(position, opponent(side)).squares[u.capturedSlot] = 0;
}

template <bool LISTS = true>
inline void unmakeMove(Position& position, Side side, bool jump, const MoveUndo& u) {
  position.board[u.to] = EMPTY;
  position.board[u.from] = u.mover;
  if (LISTS) pieceListOf(position, side).squares[u.index] = u.from;
  if (!jump) return;
  position.board[u.over] = u.captured;
  if (LISTS) pieceListOf(position, opponent(side)).squares[u.capturedSlot] = u.over;
}
