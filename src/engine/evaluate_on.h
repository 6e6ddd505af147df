// The leaf evaluation's body, inlined into the search's quiet leaves: the material and
// the positional sum, the double-corner, back-rank and trapped-man patterns (from the
// board, or from bit sets by cell code that agree with it), the mode and the noise.
#pragma once
#include "engine/engine.h"
#include "engine/occupancy.h"
#include "rules/board.h"
#include "rules/moves.h"

namespace leaf {

// The evaluation's weights, named once for the board's patterns and the bit sets' alike.
// The back-rank terms of a side's men holding the anchor of a home corner: the first
// corner (BLACK's bottom right, WHITE's top left) with an enemy man on its intruder
// square, with the other corner's anchor held too, with its two mates held; the second
// corner with its mates held, with an enemy man on its intruder square.
constexpr int ANCHOR_WITH_INTRUDER = 200;
constexpr int BOTH_ANCHORS = 160;
constexpr int ANCHOR_WITH_MATES = 120;
constexpr int SECOND_ANCHOR_WITH_MATES = 120;
constexpr int SECOND_ANCHOR_WITH_INTRUDER = 120;
constexpr int TRAPPED_MAN = 180;             // the 8 by 8 board's edge man pinned by a king
constexpr int LEAD_AGAINST_LONE_KING = 200;  // the lead from which a king in a double corner counts
constexpr int KING_IN_DOUBLE_CORNER = 210;
constexpr int KAMIKAZI_LAST_PIECE = 3000;    // a side down to one piece, in KAMIKAZI

// The same patterns read from the bit sets, for the search's leaves.
[[gnu::always_inline]] inline bool kingInPairSets(const SquareSet* pair, SquareSet kings, SquareSet empty) {
  return ((kings & pair[0]) && (empty & pair[1])) || ((empty & pair[0]) && (kings & pair[1]));
}

// The back-rank terms of BLACK's two corners (taken off the value) and of WHITE's (added),
// from the sets of men, without a branch: the terms are rarely the same from one leaf to
// the next.
[[gnu::always_inline]] inline int bottomRankTerms(const PatternMasks& m, SquareSet bm, SquareSet wm) {
  const auto any = [](SquareSet set, SquareSet mask) { return static_cast<int>((set & mask) != 0); };
  const auto both = [](SquareSet set, SquareSet mask) { return static_cast<int>((set & mask) == mask); };
  const int right = any(bm, m.anchor[BOTTOM_RIGHT]);
  const int left = any(bm, m.anchor[BOTTOM_LEFT]);
  return right * (ANCHOR_WITH_INTRUDER * any(wm, m.intruder[BOTTOM_RIGHT]) + BOTH_ANCHORS * left +
                  ANCHOR_WITH_MATES * both(bm, m.mates[BOTTOM_RIGHT])) +
         left * (SECOND_ANCHOR_WITH_MATES * both(bm, m.mates[BOTTOM_LEFT]) +
                 SECOND_ANCHOR_WITH_INTRUDER * any(wm, m.intruder[BOTTOM_LEFT]));
}

[[gnu::always_inline]] inline int topRankTerms(const PatternMasks& m, SquareSet bm, SquareSet wm) {
  const auto any = [](SquareSet set, SquareSet mask) { return static_cast<int>((set & mask) != 0); };
  const auto both = [](SquareSet set, SquareSet mask) { return static_cast<int>((set & mask) == mask); };
  const int left = any(wm, m.anchor[TOP_LEFT]);
  const int right = any(wm, m.anchor[TOP_RIGHT]);
  return left * (ANCHOR_WITH_INTRUDER * any(bm, m.intruder[TOP_LEFT]) + BOTH_ANCHORS * right +
                 ANCHOR_WITH_MATES * both(wm, m.mates[TOP_LEFT])) +
         right * (SECOND_ANCHOR_WITH_MATES * both(wm, m.mates[TOP_RIGHT]) +
                  SECOND_ANCHOR_WITH_INTRUDER * any(bm, m.intruder[TOP_RIGHT]));
}

// By the tables where buildOccupancy could make them: two look-ups.
[[gnu::always_inline]] inline int backRankTermsSets(const PatternMasks& m, const SquareSet* sets) {
  const SquareSet bm = sets[BLACK_MAN];
  const SquareSet wm = sets[WHITE_MAN];
  if (m.rankTables) return m.topRank(wm, bm) - m.bottomRank(bm, wm);
  return topRankTerms(m, bm, wm) - bottomRankTerms(m, bm, wm);
}

[[gnu::always_inline]] inline int standardBoardTermsSets(const PatternMasks& m, const SquareSet* sets) {
  const SquareSet whites = sets[WHITE_MAN] | sets[WHITE_KING];
  const SquareSet blacks = sets[BLACK_MAN] | sets[BLACK_KING];
  int v = 0;
  if ((sets[BLACK_MAN] & m.trapMan[0]) && (sets[WHITE_KING] & m.trapKing[0]) &&
      !(whites & m.trapBack[0])) {
    v += TRAPPED_MAN;
  }
  if ((sets[WHITE_MAN] & m.trapMan[1]) && (sets[BLACK_KING] & m.trapKing[1]) &&
      !(blacks & m.trapBack[1])) {
    v -= TRAPPED_MAN;
  }
  return v;
}

}  // namespace leaf

// A lone king of `king`'s colour sitting in a double corner whose other square is empty.
inline bool Search::kingInPair(const CornerPair& pair, int16_t king) const {
  if (!pair.set) return false;
  const int16_t a = position.board[pair.squares[0]];
  const int16_t b = position.board[pair.squares[1]];
  return (a == king && b == EMPTY) || (a == EMPTY && b == king);
}

inline int Search::backRankTerms() const {
  const CornerGroup& tl = geometry.corners.groups[TOP_LEFT];
  const CornerGroup& tr = geometry.corners.groups[TOP_RIGHT];
  const CornerGroup& bl = geometry.corners.groups[BOTTOM_LEFT];
  const CornerGroup& br = geometry.corners.groups[BOTTOM_RIGHT];
  int v = 0;
  if (position.board[br.anchor] == BLACK_MAN) {
    if (position.board[br.intruder] == WHITE_MAN) v -= leaf::ANCHOR_WITH_INTRUDER;
    if (position.board[bl.anchor] == BLACK_MAN) v -= leaf::BOTH_ANCHORS;
    if (position.board[br.mates[0]] == BLACK_MAN && position.board[br.mates[1]] == BLACK_MAN) v -= leaf::ANCHOR_WITH_MATES;
  }
  if (position.board[bl.anchor] == BLACK_MAN) {
    if (position.board[bl.mates[0]] == BLACK_MAN && position.board[bl.mates[1]] == BLACK_MAN) {
      v -= leaf::SECOND_ANCHOR_WITH_MATES;
    }
    if (position.board[bl.intruder] == WHITE_MAN) v -= leaf::SECOND_ANCHOR_WITH_INTRUDER;
  }
  if (position.board[tl.anchor] == WHITE_MAN) {
    if (position.board[tl.intruder] == BLACK_MAN) v += leaf::ANCHOR_WITH_INTRUDER;
    if (position.board[tr.anchor] == WHITE_MAN) v += leaf::BOTH_ANCHORS;
    if (position.board[tl.mates[0]] == WHITE_MAN && position.board[tl.mates[1]] == WHITE_MAN) v += leaf::ANCHOR_WITH_MATES;
  }
  if (position.board[tr.anchor] == WHITE_MAN) {
    if (position.board[tr.mates[0]] == WHITE_MAN && position.board[tr.mates[1]] == WHITE_MAN) {
      v += leaf::SECOND_ANCHOR_WITH_MATES;
    }
    if (position.board[tr.intruder] == BLACK_MAN) v += leaf::SECOND_ANCHOR_WITH_INTRUDER;
  }
  return v;
}

// The 8 by 8 board's trapped-man patterns: a man on the edge pinned by an enemy king
// with its own back squares bare. Square (r, c) is r * 10 + c there.
inline int Search::standardBoardTerms() const {
  int v = 0;
  if (position.board[31] == BLACK_MAN && position.board[33] == WHITE_KING && !(position.board[13] & WHITE) &&
      !(position.board[11] & WHITE)) {
    v += leaf::TRAPPED_MAN;
  }
  if (position.board[68] == WHITE_MAN && position.board[66] == BLACK_KING && !(position.board[86] & BLACK) &&
      !(position.board[88] & BLACK)) {
    v -= leaf::TRAPPED_MAN;
  }
  return v;
}

// The leaf value of the position with these counts, positional sum and ply, which counts
// as evaluated. SETS: the patterns from the bit sets, which must agree with the board.
template <bool SETS>
[[gnu::always_inline]] inline int16_t Search::leafValue(const SquareSet* sets, PieceCounts counts, int sum, uint16_t ply) {
  ++searchState.positionCount;
  const int16_t whites = counts.whites();
  const int16_t blacks = counts.blacks();
  const int16_t whiteKings = counts.of(WHITE_KING);
  const int16_t blackKings = counts.of(BLACK_KING);
  int v = evalTables.manTable[whites] - evalTables.manTable[blacks] + evalTables.kingTable[whiteKings] - evalTables.kingTable[blackKings] + sum;
  if (whiteKings + blackKings > 0) {
    // The side ahead should not leave a lone king safe in a double corner.
    if (v > leaf::LEAD_AGAINST_LONE_KING) {
      if (SETS ? leaf::kingInPairSets(bitSets.patternMasks.pair[0], sets[BLACK_KING], sets[EMPTY]) : kingInPair(geometry.corners.bottomPair, BLACK_KING)) {
        v -= leaf::KING_IN_DOUBLE_CORNER;
      }
      if (SETS ? leaf::kingInPairSets(bitSets.patternMasks.pair[1], sets[BLACK_KING], sets[EMPTY]) : kingInPair(geometry.corners.topPair, BLACK_KING)) {
        v -= leaf::KING_IN_DOUBLE_CORNER;
      }
    }
    if (v < -leaf::LEAD_AGAINST_LONE_KING) {
      if (SETS ? leaf::kingInPairSets(bitSets.patternMasks.pair[0], sets[WHITE_KING], sets[EMPTY]) : kingInPair(geometry.corners.bottomPair, WHITE_KING)) {
        v += leaf::KING_IN_DOUBLE_CORNER;
      }
      if (SETS ? leaf::kingInPairSets(bitSets.patternMasks.pair[1], sets[WHITE_KING], sets[EMPTY]) : kingInPair(geometry.corners.topPair, WHITE_KING)) {
        v += leaf::KING_IN_DOUBLE_CORNER;
      }
    }
  }
  v += SETS ? leaf::backRankTermsSets(bitSets.patternMasks, sets) : backRankTerms();
  if (geometry.standardBoard) v += SETS ? leaf::standardBoardTermsSets(bitSets.patternMasks, sets) : standardBoardTerms();
  if (gameVariant.mode == KAMIKAZI) {
    v = -v;
    if (whites == 1) v -= leaf::KAMIKAZI_LAST_PIECE;
    if (blacks == 1) v += leaf::KAMIKAZI_LAST_PIECE;
  }
  if (whiteKings > 0 && blackKings > 0) v -= v >> 2;   // kings on both sides: drawish
  if (engineParams.evalRndOffset != 0) v += evalNoise[searchState.positionCount & EVAL_NOISE_MASK];
  if (v > EVAL_LIMIT) v = EVAL_LIMIT;
  if (v < -EVAL_LIMIT) v = -EVAL_LIMIT;
  if (ply > searchState.maxPly) searchState.maxPly = ply;
  return static_cast<int16_t>(v);
}

// The same for the position on the board, with pieceCount, positionalSum and cply, into
// nodeValue.
template <bool SETS>
inline void Search::evaluateOn(const SquareSet* sets) {
  searchState.nodeValue = leafValue<SETS>(sets, PieceCounts::ofPieceCount(evalTables.pieceCount), searchState.positionalSum, moveStack.cply);
}

