// The search's own make and unmake of one move. They change the board and the lists as
// makeMove and unmakeMove of rules/make_move.h do (a captured piece leaves a hole in its
// list); the move is first worked out in locals, with the piece counts, the bit sets and
// the positional balance after it, so that a reply valued as a quiet leaf on the bit sets
// never touches the position. The make writes the bit sets for the reply's generators;
// the node keeps its own counts and sets in its frame, so the unmake leaves them. The
// engine's tests hold the two pairs equal.
// The steps are inlined into the search's move loop, whose locals they share through the
// records here.
#pragma once
#include <cstdint>
#include "engine/engine.h"
#include "engine/occupancy.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"

// The list position of the piece of the opponent of SIDE taken on square c: the kept slot
// when the list agrees, else the checked look-up, which reports a list that lost it.
template <Side SIDE>
inline int16_t Search::capturedPosition(const PieceList& other, int c, int16_t taken) {
  position.listCheckTag = 0;
  const int16_t pos = bitSets.listSlot[c];
  if (pos >= position.kindStart[taken] && pos < other.count && other.squares[pos] == c) return pos;
  const auto square = static_cast<int16_t>(c);
  return SIDE == WHITE ? listPosBlack(position, square, taken) : listPosWhite(position, square, taken);
}

inline const int16_t* Search::pieceTable(int16_t code) const {
  switch (code) {
    case WHITE_MAN: return evalTables.whiteManTable;
    case WHITE_KING: return evalTables.whiteKingTable;
    case BLACK_MAN: return evalTables.blackManTable;
    default: return evalTables.blackKingTable;
  }
}

// The frame of node `a` with `count` moves listed, its depth `iq` after its own cost; the
// bit sets are the position's (the parent's make wrote them).
template <Side SIDE>
[[gnu::always_inline]] inline NodeFrame Search::takeFrame(const NodeArgs& a, uint16_t count, int16_t iq, bool extendFirst) const {
  constexpr Side OTHER = opponent(SIDE);
  NodeFrame f;
  f.p = a.p;
  f.count = count;
  f.iq = iq;
  f.sum = a.sum;
  f.counts = a.counts;
  f.moves = a.moves;
  f.empty = bitSets.occupancy[EMPTY];
  f.ownMen = bitSets.occupancy[SIDE];
  f.ownKings = bitSets.occupancy[SIDE + 1];
  f.theirMen = bitSets.occupancy[OTHER];
  f.theirKings = bitSets.occupancy[OTHER + 1];
  // The window a reply's list would open: the stack is restored after every move.
  f.roomForList = f.moves + f.count < moveStack.moveCells + MOVE_STACK_SIZE;
  f.leavesPossible = geometry.bits.occupancyUsable && f.roomForList && f.p < MAX_PLY;
  f.extendFirst = extendFirst;
  return f;
}

// The node's list and its move k, from `from` by the piece at list entry `index`, written
// as the current ones for what reads them outside the tree: the root's checks and the
// diagnostics.
inline void Search::makeCurrent(StackedMove* moves, uint16_t count, Side side, uint16_t k, int from, int index) {
  moveStack.moves = moves;
  moveStack.moveCount = count;
  moveStack.cmove = k;
  position.color = side;
  moveStack.xbrd = static_cast<int16_t>(from);
  moveStack.xindex = static_cast<int16_t>(index);
}

// The diagnostics show the node where the list failed: its state is written for them.
[[noreturn]] inline void Search::scanFailureAt(uint16_t p, StackedMove* moves, uint16_t count, Side side, uint16_t k,
                                      int from, int index) {
  moveStack.cply = p;
  makeCurrent(moves, count, side, k, from, index);
  position.board[from] = EMPTY;
  searchScanFailure();
}

// Step 1, make: the node's move k, `listed`, worked out in locals: the depth and balance
// after it, a crowning, the piece it takes, the counts and the bit sets after it.
// CAPTURE is the frame's capture flag: the move loop is built once for steps and once for
// jumps, so the tests on it are settled when it is compiled; so is whether the node may be
// the root (MAY_BE_ROOT), whose moves have their own balance and depth.
template <Side SIDE, bool CAPTURE, bool MAY_BE_ROOT>
[[gnu::always_inline]] inline void Search::workOutMove(const NodeFrame& f, uint16_t k, StackedMove listed, TriedMove& m) {
  const PieceList& own = SIDE == WHITE ? position.whiteList : position.blackList;
  const int16_t* const manSquares = SIDE == WHITE ? evalTables.whiteManTable : evalTables.blackManTable;
  const int16_t* const kingSquares = SIDE == WHITE ? evalTables.whiteKingTable : evalTables.blackKingTable;
  m.from = listed.from;
  m.offset = listed.offset;
  m.to = m.from + m.offset;
  m.index = listed.index;
  m.moving = position.board[m.from];
  if (own.squares[m.index] != m.from) scanFailureAt(f.p, f.moves, f.count, SIDE, k, m.from, m.index);
  m.iq = f.iq;
  if (k == 1 && f.extendFirst) --m.iq;
  m.sum = f.sum;
  if (MAY_BE_ROOT && f.p == 1) {
    if (engineParams.variedPlayMode) m.sum += drawRandom(randomState) % 4;
    // Later root moves are searched less deep.
    if (engineParams.deepScanPrefMoves && engineParams.shortLookAhead < searchState.searchIq &&
        !searchState.shallowSearch) {
      m.iq = static_cast<int16_t>(m.iq + k / 2);
    }
  }
  const int16_t* table = (m.moving & 1) ? kingSquares : manSquares;
  m.sum += SIDE == WHITE ? table[m.to] - table[m.from] : table[m.from] - table[m.to];
  m.piece = m.moving;
  m.crowned = false;
  m.counts = f.counts;
  if (geometry.promotionRow[m.to] && !(m.moving & 1)) {
    m.counts.crown(m.moving);
    m.piece = static_cast<int16_t>(m.moving | 1);
    m.crowned = true;
  }
  const SquareSet fromBit = geometry.bits.squareBit[m.from];
  const SquareSet toBit = geometry.bits.squareBit[m.to];
  m.empty = f.empty ^ fromBit ^ toBit;
  m.ownMen = f.ownMen;
  m.ownKings = f.ownKings;
  if (m.moving & 1) m.ownKings ^= fromBit | toBit;
  else if (m.crowned) m.ownMen ^= fromBit, m.ownKings ^= toBit;
  else m.ownMen ^= fromBit | toBit;
  m.theirMen = f.theirMen;
  m.theirKings = f.theirKings;
  m.taken = 0;
  m.over = m.from + m.offset / 2;
  if constexpr (CAPTURE) {
    m.taken = position.board[m.over];
    m.counts.take(m.taken);
    const SquareSet overBit = geometry.bits.squareBit[m.over];
    m.empty ^= overBit;
    if (m.taken & 1) m.theirKings ^= overBit;
    else m.theirMen ^= overBit;
    // The piece taken is the opponent's: its table without a switch on its code.
    const int16_t* const theirMenSquares = SIDE == WHITE ? evalTables.blackManTable : evalTables.whiteManTable;
    const int16_t* const theirKingsSquares = SIDE == WHITE ? evalTables.blackKingTable : evalTables.whiteKingTable;
    const int16_t lost = ((m.taken & 1) ? theirKingsSquares : theirMenSquares)[m.over];
    m.sum += SIDE == WHITE ? lost : -lost;
  }
  // A man crowned by a jump ends the capture; otherwise the same piece jumps on if it can.
  m.mayContinue = CAPTURE && !m.crowned && f.roomForList;
  // Settled once here for the quiet-leaf test and the continuation's listing.
  m.goesOn = m.mayContinue &&
             pieceJumpsOn<SIDE>(m.piece & 1, geometry.bits.squareBit[m.to], m.theirMen, m.theirMen | m.theirKings, m.empty);
}

// Step 4, make on the position: the bit sets (which the reply's generators read), the
// board and both lists; a taken piece leaves a hole in its list that every reader skips.
template <Side SIDE, bool CAPTURE>
[[gnu::always_inline]] inline void Search::makeOnPosition(TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  PieceList& own = SIDE == WHITE ? position.whiteList : position.blackList;
  PieceList& other = SIDE == WHITE ? position.blackList : position.whiteList;
  bitSets.occupancy[EMPTY] = m.empty;
  bitSets.occupancy[SIDE] = m.ownMen;
  bitSets.occupancy[SIDE + 1] = m.ownKings;
  bitSets.occupancy[OTHER] = m.theirMen;
  bitSets.occupancy[OTHER + 1] = m.theirKings;
  position.board[m.from] = EMPTY;
  own.squares[m.index] = static_cast<int16_t>(m.to);
  bitSets.listSlot[m.to] = static_cast<int16_t>(m.index);
  position.board[m.to] = m.piece;
  m.takenPos = -1;
  if constexpr (CAPTURE) {
    position.board[m.over] = EMPTY;
    m.takenPos = capturedPosition<SIDE>(other, m.over, m.taken);
    other.squares[m.takenPos] = 0;
  }
}

// Step 5's continuation: the jumps the piece that jumped in `m` goes on with, listed from
// the bit sets after the move into `moves` (from entry 1) as generatePieceMoves lists them
// with captureFound set: each way in the generators' direction order, men forward over
// men only, kings every way; their number. Each way is written into the next slot and kept
// when the piece can jump it, so there is no branch on the position.
template <Side SIDE>
[[gnu::always_inline]] inline uint16_t Search::listContinuationJumps(const TriedMove& m, StackedMove* moves) const {
  const SquareSet at = geometry.bits.squareBit[m.to];
  const bool king = (m.piece & 1) != 0;
  const SquareSet over = king ? m.theirMen | m.theirKings : m.theirMen;
  const SquareSet empty = m.empty;
  const Diagonals ways = geometry.bits.diagonals();
  const bool downLeft = ways.landingsDownLeft(at, over, empty) != 0;
  const bool downRight = ways.landingsDownRight(at, over, empty) != 0;
  const bool upLeft = ways.landingsUpLeft(at, over, empty) != 0;
  const bool upRight = ways.landingsUpRight(at, over, empty) != 0;
  // The directions in the generators' order: the side's forward pair, then the backward pair.
  const bool way[4] = {SIDE == WHITE ? downLeft : upLeft, SIDE == WHITE ? downRight : upRight,
                       king && (SIDE == WHITE ? upLeft : downLeft), king && (SIDE == WHITE ? upRight : downRight)};
  const PackedMove piece = packedPiece(static_cast<int16_t>(m.to), static_cast<int16_t>(m.index));
  uint16_t n = 0;
  for (int d = 0; d < 4; ++d) {
    moves[n + 1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(d)));
    n = static_cast<uint16_t>(n + way[d]);
  }
  return n;
}

// Step 6, unmake on the position: the board and both lists as the move found them. The
// bit sets and the counts stay as the reply left them: the node reads its own from the
// frame, and the next make or the root writes them again. The lists' kinds are never
// changed, as the rules' pair leaves them.
template <Side SIDE, bool CAPTURE>
[[gnu::always_inline]] inline void Search::unmakeOnPosition(const TriedMove& m) {
  PieceList& own = SIDE == WHITE ? position.whiteList : position.blackList;
  PieceList& other = SIDE == WHITE ? position.blackList : position.whiteList;
  position.board[m.to] = EMPTY;
  position.board[m.from] = m.moving;
  own.squares[m.index] = static_cast<int16_t>(m.from);
  bitSets.listSlot[m.from] = static_cast<int16_t>(m.index);
  if constexpr (CAPTURE) {
    position.board[m.over] = m.taken;
    other.squares[m.takenPos] = static_cast<int16_t>(m.over);
    bitSets.listSlot[m.over] = m.takenPos;
  }
}
