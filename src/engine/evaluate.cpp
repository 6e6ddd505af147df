// The leaf evaluation: no loops, a few table look-ups, the positional sum the search keeps
// current, fixed-square patterns and a small random offset.
#include "engine/evaluate.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "rules/board.h"
#include "rules/moves.h"

// Turns the current position into one number, positive when WHITE stands better. countPieces takes
// the counts from the board, and evaluateOn combines them with the material tables, positionalSum
// and the corner patterns, leaving the result in nodeValue. The patterns exist twice, read from
// the board or from bit sets, and both versions must keep the same weights. The tables, pieceCount
// and positionalSum have to be current before either entry point is called.
int16_t pieceCount[6];
int16_t whiteTotal;
int16_t blackTotal;
int16_t positionalSum;
int16_t nodeValue;
int32_t positionCount;
uint16_t maxPly;

void countPieces() {
  for (int16_t& n : pieceCount) n = 0;
  for (int16_t r = 1; r <= gameVariant.height; ++r) {
    for (int16_t c = 1; c <= gameVariant.width; ++c) {
      const int16_t code = board[squareIndex(c, r)];
      // The range test keeps empty and off-board cells out of the counters.
      if (code >= BLACK_MAN && code <= WHITE_KING) ++pieceCount[code];
    }
  }
  // These totals are a snapshot for building the tables; evaluateOn adds up pieceCount again for
  // itself.
  whiteTotal = static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]);
  blackTotal = static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]);
}

// A lone king of `king`'s colour sitting in a double corner whose other square is empty.
static bool kingInPair(const CornerPair& pair, int16_t king) {
  // A single corner has no pair, so its squares are not looked at.
  if (!pair.set) return false;
  const int16_t a = board[pair.squares[0]];
  const int16_t b = board[pair.squares[1]];
  return (a == king && b == EMPTY) || (a == EMPTY && b == king);
}

// Each term needs a man still on the corner's anchor square. BLACK's bottom corners lower the
// value and WHITE's top corners raise it, with weights mirrored by a half turn. The 160 for
// holding both anchors is counted once per side: BLACK men on both bottom anchors and on both
// mates of the right one give -160 - 120 = -280.
static int backRankTerms() {
  const CornerGroup& tl = cornerGroups[TOP_LEFT];
  const CornerGroup& tr = cornerGroups[TOP_RIGHT];
  const CornerGroup& bl = cornerGroups[BOTTOM_LEFT];
  const CornerGroup& br = cornerGroups[BOTTOM_RIGHT];
  int v = 0;
  if (board[br.anchor] == BLACK_MAN) {
    if (board[br.intruder] == WHITE_MAN) v -= 200;
    if (board[bl.anchor] == BLACK_MAN) v -= 160;
    if (board[br.mates[0]] == BLACK_MAN && board[br.mates[1]] == BLACK_MAN) v -= 120;
  }
  if (board[bl.anchor] == BLACK_MAN) {
    if (board[bl.mates[0]] == BLACK_MAN && board[bl.mates[1]] == BLACK_MAN) v -= 120;
    if (board[bl.intruder] == WHITE_MAN) v -= 120;
  }
  if (board[tl.anchor] == WHITE_MAN) {
    if (board[tl.intruder] == BLACK_MAN) v += 200;
    if (board[tr.anchor] == WHITE_MAN) v += 160;
    if (board[tl.mates[0]] == WHITE_MAN && board[tl.mates[1]] == WHITE_MAN) v += 120;
  }
  if (board[tr.anchor] == WHITE_MAN) {
    if (board[tr.mates[0]] == WHITE_MAN && board[tr.mates[1]] == WHITE_MAN) v += 120;
    if (board[tr.intruder] == BLACK_MAN) v += 120;
  }
  return v;
}

// The 8 by 8 board's trapped-man patterns: a man on the edge pinned by an enemy king
// with its own back squares bare. Square (r, c) is r * 10 + c there.
static int standardBoardTerms() {
  // The indices are fixed for the 8 by 8 layout, so the caller must test standardBoard first.
  int v = 0;
  // The WHITE mask matches men and kings alike. Only WHITE pieces on 13 or 11 cancel the term.
  if (board[31] == BLACK_MAN && board[33] == WHITE_KING && !(board[13] & WHITE) &&
      !(board[11] & WHITE)) {
    v += 180;
  }
  // This is the first pattern after a half turn with colours swapped: row 3, column 1 becomes row
  // 6, column 8, so 31 turns into 68.
  if (board[68] == WHITE_MAN && board[66] == BLACK_KING && !(board[86] & BLACK) &&
      !(board[88] & BLACK)) {
    v -= 180;
  }
  return v;
}

// The same patterns read from the bit sets, for the search's leaves.
static bool kingInPairSets(const SquareSet* pair, SquareSet kings, SquareSet empty) {
  // An unset pair has two zero masks, so it fails here without a separate flag.
  return ((kings & pair[0]) && (empty & pair[1])) || ((empty & pair[0]) && (kings & pair[1]));
}

static int backRankTermsSets(const SquareSet* sets) {
  const PatternMasks& m = patternMasks;
  const SquareSet bm = sets[BLACK_MAN];
  const SquareSet wm = sets[WHITE_MAN];
  int v = 0;
  if (bm & m.anchor[BOTTOM_RIGHT]) {
    if (wm & m.intruder[BOTTOM_RIGHT]) v -= 200;
    if (bm & m.anchor[BOTTOM_LEFT]) v -= 160;
    // Comparing with the whole mask demands both mates; a plain nonzero test would accept one. If
    // a mate has no bit, buildPatternMasks stores all ones, which the men can't match.
    if ((bm & m.mates[BOTTOM_RIGHT]) == m.mates[BOTTOM_RIGHT]) v -= 120;
  }
  if (bm & m.anchor[BOTTOM_LEFT]) {
    if ((bm & m.mates[BOTTOM_LEFT]) == m.mates[BOTTOM_LEFT]) v -= 120;
    if (wm & m.intruder[BOTTOM_LEFT]) v -= 120;
  }
  if (wm & m.anchor[TOP_LEFT]) {
    if (bm & m.intruder[TOP_LEFT]) v += 200;
    if (wm & m.anchor[TOP_RIGHT]) v += 160;
    if ((wm & m.mates[TOP_LEFT]) == m.mates[TOP_LEFT]) v += 120;
  }
  if (wm & m.anchor[TOP_RIGHT]) {
    if ((wm & m.mates[TOP_RIGHT]) == m.mates[TOP_RIGHT]) v += 120;
    if (bm & m.intruder[TOP_RIGHT]) v += 120;
  }
  return v;
}

static int standardBoardTermsSets(const SquareSet* sets) {
  const PatternMasks& m = patternMasks;
  const SquareSet whites = sets[WHITE_MAN] | sets[WHITE_KING];
  const SquareSet blacks = sets[BLACK_MAN] | sets[BLACK_KING];
  int v = 0;
  // trapBack joins both back squares, so one test finds a WHITE piece on either.
  if ((sets[BLACK_MAN] & m.trapMan[0]) && (sets[WHITE_KING] & m.trapKing[0]) &&
      !(whites & m.trapBack[0])) {
    v += 180;
  }
  if ((sets[WHITE_MAN] & m.trapMan[1]) && (sets[BLACK_KING] & m.trapKing[1]) &&
      !(blacks & m.trapBack[1])) {
    v -= 180;
  }
  return v;
}

// SETS: the patterns from the bit sets, which must agree with the board.
template <bool SETS>
static void evaluateOn(const SquareSet* sets) {
  // Counted first, because the count also selects the noise entry below.
  ++positionCount;
  const int16_t whites = static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]);
  const int16_t blacks = static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]);
  const int16_t whiteKings = pieceCount[WHITE_KING];
  const int16_t blackKings = pieceCount[BLACK_KING];
  // manTable is indexed by all pieces and kingTable adds only what kings are worth beyond men. Two
  // men and a king give 3m + (n - m) = 2m + n, with m and n the man and king values, before any
  // trading deduction.
  int v = manTable[whites] - manTable[blacks] + kingTable[whiteKings] - kingTable[blackKings] +
          positionalSum;
  if (whiteKings + blackKings > 0) {
    // The side ahead should not leave a lone king safe in a double corner.
    if (v > 200) {
      if (SETS ? kingInPairSets(patternMasks.pair[0], sets[BLACK_KING], sets[EMPTY]) : kingInPair(bottomPair, BLACK_KING)) v -= 210;
      if (SETS ? kingInPairSets(patternMasks.pair[1], sets[BLACK_KING], sets[EMPTY]) : kingInPair(topPair, BLACK_KING)) v -= 210;
    }
    if (v < -200) {
      if (SETS ? kingInPairSets(patternMasks.pair[0], sets[WHITE_KING], sets[EMPTY]) : kingInPair(bottomPair, WHITE_KING)) v += 210;
      if (SETS ? kingInPairSets(patternMasks.pair[1], sets[WHITE_KING], sets[EMPTY]) : kingInPair(topPair, WHITE_KING)) v += 210;
    }
  }
  v += SETS ? backRankTermsSets(sets) : backRankTerms();
  if (standardBoard) v += SETS ? standardBoardTermsSets(sets) : standardBoardTerms();
  // The sign turns after the patterns are in, so they are reversed together with the material.
  if (gameVariant.mode == KAMIKAZI) {
    v = -v;
    if (whites == 1) v -= 3000;
    if (blacks == 1) v += 3000;
  }
  // The shift rounds down, so 401 becomes 301 while -401 becomes -300.
  if (whiteKings > 0 && blackKings > 0) v -= v >> 2;   // kings on both sides: drawish
  // The index cycles through 0 to 1023 with the count, so the same position can get another offset
  // when it is evaluated again. Coming after the discount, the noise is not scaled.
  if (engineParams.evalRndOffset != 0) v += evalNoise[positionCount & 1023];
  // Clamping while still in int keeps the narrowing to 16 bits from changing the value.
  if (v > EVAL_LIMIT) v = EVAL_LIMIT;
  if (v < -EVAL_LIMIT) v = -EVAL_LIMIT;
  nodeValue = static_cast<int16_t>(v);
  if (cply > maxPly) maxPly = cply;
}

void evaluate() { evaluateOn<false>(nullptr); }
// Only the patterns come from the sets; piece counts and positionalSum are still the globals.
void evaluateSets(const SquareSet* sets) { evaluateOn<true>(sets); }
