// The alpha-beta search. It works in place on the search's own board, move stack and
// piece lists, making and unmaking moves as it goes; a multi-jump is searched one
// jump per ply, the same side moving again at the next ply.
#include "engine/engine.h"
#include <bit>
#include <cstring>
#include <utility>
#include "engine/evaluate.h"
#include "engine/evaluate_on.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "engine/search_hooks.h"
#include "engine/search_move.h"
#include "engine/steps_on_demand.h"
#include "engine/transtable.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"

namespace {

// The win value for `winner` at ply p: a nearer win counts more.
inline int16_t winFor(int16_t winner, uint16_t p) {
  return winner == WHITE ? static_cast<int16_t>(WIN_VALUE - p) : static_cast<int16_t>(p - WIN_VALUE);
}

// A heuristic value kept strictly inside the window and apart from the win values.
inline int16_t saturate(int v) {
  if (v > EVAL_LIMIT) return EVAL_LIMIT;
  if (v < -EVAL_LIMIT) return -EVAL_LIMIT;
  return static_cast<int16_t>(v);
}

}  // namespace

[[noreturn]] void Search::searchFailed(SearchFailure failure, const char* text) {
  searchHooks.showFailure(failure, text);
  consistencyStop(text);
}

[[noreturn]] void Search::plyOverflow() { searchFailed(SearchFailure::PLY_OVERFLOW, "Ply overflow!"); }

void Search::searchScanFailure() { searchFailed(SearchFailure::SCAN, "Scan:"); }

// Row p becomes the move and then row p + 1's line, ended by its first 0 or at `length`.
// Rows are read from their own column up to their first 0, so the whole row is copied
// (no branch on the line's length) and what lies past that 0 is never seen.
void Search::updateBestLine(uint16_t p, int from, int to) {
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  if (p >= length) return;
  std::memcpy(searchState.bestLine[p], searchState.bestLine[p + 1], sizeof searchState.bestLine[p]);
  searchState.bestLine[p][p] = static_cast<uint16_t>(to * 256 + from);
  searchState.bestLine[p][length] = 0;
}

// updateBestLine after a quiet leaf, whose own line is empty.
inline void Search::updateBestLineAfterLeaf(uint16_t p, int from, int to) {
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  if (p >= length) return;
  searchState.bestLine[p][p] = static_cast<uint16_t>(to * 256 + from);
  searchState.bestLine[p][p + 1] = 0;
}

inline bool Search::storeAllowed(int16_t iq, int16_t low, int16_t high) const {
  return iq + transTableState.probeMargin < searchState.searchIq && !searchState.shallowSearch && high - low > 0;
}

// The clock against the hard limit, and one key every 101 nodes.
void Search::checkTimeAndKeys() {
  if (pastHardLimit()) {
    searchState.searchIq = searchState.stopIq;
    searchState.timeUp = true;
  }
  if (++searchState.pollCount <= 100) return;
  searchState.pollCount = 0;
  const int16_t key = searchHooks.pollKey();
  if (key == KEY_CTRL_B) {
    searchHooks.toggleBestLine();
  } else if (key == KEY_ESC || key == KEY_CTRL_F) {
    searchState.searchIq = searchState.stopIq;
    searchState.timeUp = true;
    searchState.abortState = AbortState::STOP;
    if (key == KEY_ESC) {
      searchState.bestFrom[1] = -1;
      searchState.abortState = AbortState::ESCAPE;
    }
  } else if (key == KEY_EXTENDED) {
    searchHooks.pollKey();   // an extended key's scan code is dropped with it
  }
}

// The search's records the table and the leaf evaluation read, written for them from
// the node's records: nothing else in the tree reads them.
// (The node's records are handed to these by value: a record whose address escapes
// would be read again from memory after every store the compiler cannot tell apart.)
bool Search::probeAt(Side side, int16_t iq, int16_t low, int16_t high) {
  searchState.iqUsed = iq;
  searchState.alpha = low;
  searchState.beta = high;
  position.color = side;
  return probePosition();
}

void Search::storeAt(Side side, int16_t iq, int16_t value, int16_t low, int16_t high) {
  searchState.iqUsed = iq;
  searchState.nodeValue = value;
  searchState.alpha = low;
  searchState.beta = high;
  position.color = side;
  storePosition();
}

int16_t Search::evaluateAt(PieceCounts counts, int16_t sum) {
  counts.toPieceCount(evalTables.pieceCount);
  searchState.positionalSum = sum;
  evaluate();
  return searchState.nodeValue;
}

// The terminal tests after generation; true when the node's value `v` is settled.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::terminalValue(const NodeArgs& a, bool capture, uint16_t count, int16_t& v) {
  const uint16_t p = a.p;
  const bool kamikazi = gameVariant.mode == KAMIKAZI;
  if (capture && p > 1) {
    // The last piece is about to be taken.
    int16_t w = 0;
    if (SIDE == BLACK && a.counts.whites() == 1) w = winFor(BLACK, p);
    else if (SIDE == WHITE && a.counts.blacks() == 1) w = winFor(WHITE, p);
    if (w != 0) [[unlikely]] {
      v = kamikazi ? static_cast<int16_t>(-w) : w;
      return true;
    }
  }
  if (gameVariant.mode == KING_RACE) {
    if (a.counts.of(WHITE_KING) > 0) {
      v = winFor(WHITE, p);
      return true;
    }
    if (a.counts.of(BLACK_KING) > 0) {
      v = winFor(BLACK, p);
      return true;
    }
  }
  if (count == 0) [[unlikely]] {
    ++searchState.positionCount;
    const int16_t w = winFor(opponent(SIDE), p);
    v = kamikazi ? static_cast<int16_t>(-w) : w;
    return true;
  }
  return false;
}

// Kings against a lone piece, deep in the tree: settled without search. `sign` is +1 when
// WHITE has the kings.
Settled Search::loneEnding(PieceCounts counts, int16_t sum, int16_t iq, int16_t kings, int16_t loneMen, int sign) {
  if (kings > 2 || loneMen > 0) return {true, saturate(evaluateAt(counts, sum) + sign * 10000)};
  if (3 * iq > 2 * searchState.searchIq) return {true, saturate(evaluateAt(counts, sum) + sign * 300)};
  return {false, 0};
}

template <Side SIDE>
Settled Search::loneEndingValue(PieceCounts c, int16_t sum, int16_t iq) {
  if (SIDE == BLACK && c.whites() == 1 && c.of(BLACK_KING) > 1) {
    return loneEnding(c, sum, iq, c.of(BLACK_KING), c.of(WHITE_MAN), -1);
  }
  if (SIDE == WHITE && c.blacks() == 1 && c.of(WHITE_KING) > 1) {
    return loneEnding(c, sum, iq, c.of(WHITE_KING), c.of(BLACK_MAN), +1);
  }
  return {false, 0};
}

int16_t plyCost(uint16_t n) {
  if (n <= 1) return 0;
  return static_cast<int16_t>(n < 8 ? n / 2 + 8 : n / 4 + 10);
}

// The best score is carried in a register, so that the scan needs no branch per move.
template <bool BLACK_TO_MOVE>
inline uint16_t Search::bestScoredFrom(uint16_t k) const {
  const StackedMove* const moves = moveStack.moves;
  const unsigned n = moveStack.moveCount;
  unsigned best = k;
  int16_t top = moves[k].score;
  for (unsigned i = k + 1u; i <= n; ++i) {
    const int16_t s = moves[i].score;
    const bool better = BLACK_TO_MOVE ? s < top : s > top;
    best = better ? i : best;
    top = better ? s : top;
  }
  return static_cast<uint16_t>(best);
}

[[gnu::hot]] void Search::pickNextMove() {
  const uint16_t k = moveStack.cmove;
  if (k >= moveStack.moveCount) return;
  const uint16_t best = position.color == BLACK ? bestScoredFrom<true>(k) : bestScoredFrom<false>(k);
  if (best == k) return;
  std::swap(moveStack.moves[k], moveStack.moves[best]);
}

void Search::promoteKiller() {
  const uint16_t p = moveStack.cply;
  for (uint16_t i = 1; i <= moveStack.moveCount; ++i) {
    if (moveStack.moves[i].from == searchState.bestFrom[p] && moveStack.moves[i].offset == searchState.bestDir[p]) {
      moveStack.moves[i].score = position.color == WHITE ? 10000 : -10000;
      return;
    }
  }
}

// Whether a node's moves are ordered first by a half-depth look-ahead.
inline bool Search::lookAheadWanted(int16_t iq, uint16_t count) const {
  return engineParams.shortLookAhead + iq < searchState.searchIq && !searchState.shallowSearch && count > 1;
}

// The leading picks a move loop needs. The scores of the moves not yet searched do not
// change during the loop, so once they are all equal the picking would keep the list
// order: it can stop there. A lone score on the side the picking prefers comes forward at
// the first pick; one on the other side sinks to the end, which needs every pick.
uint16_t Search::picksNeeded(bool black) const {
  uint16_t marked = 0;
  int16_t lone = 0;
  for (uint16_t i = 1; i <= moveStack.moveCount && marked < 2; ++i) {
    if (moveStack.moves[i].score != 0) {
      ++marked;
      lone = moveStack.moves[i].score;
    }
  }
  if (marked == 0) return 0;
  if (marked == 1 && (black ? lone < 0 : lone > 0)) return 1;
  return moveStack.moveCount;
}

// promoteKiller for a freshly generated list; true when the killer was found. A list
// holds a move once, so every entry is compared, without a branch on where it is.
template <Side SIDE>
bool Search::promoteKillerOf(uint16_t p) {
  const auto fromAndOffset = [](int16_t from, int16_t offset) {
    return static_cast<uint32_t>(static_cast<uint16_t>(from)) |
           static_cast<uint32_t>(static_cast<uint16_t>(offset)) << 16;
  };
  const uint32_t killer = fromAndOffset(searchState.bestFrom[p], searchState.bestDir[p]);
  StackedMove* const moves = moveStack.moves;
  unsigned found = 0;
  for (unsigned i = moveStack.moveCount; i >= 1; --i) {
    found = fromAndOffset(moves[i].from, moves[i].offset) == killer ? i : found;
  }
  if (found == 0) return false;
  moves[found].score = SIDE == WHITE ? 10000 : -10000;
  return true;
}

// The squares from which SIDE's piece on `at` (its bit) jumps on: over a piece of `over`
// onto an empty square, men forward only. Down the board the bit index rises.
template <Side SIDE>
[[gnu::always_inline]] inline SquareSet Search::onwardJumps(SquareSet at, bool king, SquareSet over, SquareSet empty) const {
  const Diagonals d = geometry.bits.diagonals();
  const SquareSet down = d.landingsDownLeft(at, over, empty) | d.landingsDownRight(at, over, empty);
  const SquareSet up = d.landingsUpLeft(at, over, empty) | d.landingsUpRight(at, over, empty);
  if (king) return down | up;
  return SIDE == WHITE ? down : up;
}

// The best complete capture sequence of SIDE's piece on `at` that has taken pieces worth
// `value` so far: the taken pieces stay in the way (in no set, not empty), the square the
// piece left is empty. Men jump forward over men only, kings every way over any piece; a
// man crowned by a jump ends there. Down the board the bit index rises.
template <Side SIDE>
[[gnu::hot]] int16_t Search::bestSequenceFrom(SquareSet at, bool king, SquareSet theirMen, SquareSet theirKings, SquareSet empty,
                         int16_t value) const {
  const Diagonals d = geometry.bits.diagonals();
  const SquareSet over = king ? theirMen | theirKings : theirMen;
  const SquareSet crown = SIDE == WHITE ? geometry.bits.whiteCrownSquares : geometry.bits.blackCrownSquares;
  int16_t best = value;
  const auto tryJump = [&](SquareSet taken, SquareSet to) {
    if (!(taken & over) || !(to & empty)) return;
    const int16_t v =
        static_cast<int16_t>(value + jumpKey((taken & theirKings) != 0));
    const SquareSet men = theirMen & ~taken;
    const SquareSet kings = theirKings & ~taken;
    const SquareSet free = (empty | at) & ~to;
    // Most sequences end here: no call to find that out.
    const bool ends = (!king && (to & crown)) || !onwardJumps<SIDE>(to, king, king ? men | kings : men, free);
    const int16_t r = ends ? v : bestSequenceFrom<SIDE>(to, king, men, kings, free, v);
    if (r > best) best = r;
  };
  if (king || SIDE == WHITE) {
    tryJump(d.downLeft(at), d.downLeft(d.downLeft(at)));
    tryJump(d.downRight(at), d.downRight(d.downRight(at)));
  }
  if (king || SIDE == BLACK) {
    tryJump(d.upLeft(at), d.upLeft(d.upLeft(at)));
    tryJump(d.upRight(at), d.upRight(d.upRight(at)));
  }
  return best;
}

// The value of the listed jump `move` of SIDE by its best sequence on the bit sets, with
// the capture priority's first-jump bonuses, from `base`.
template <Side SIDE>
[[gnu::always_inline]] inline int16_t Search::jumpValue(StackedMove move, int16_t base, SquareSet ownKings,
                                                SquareSet theirMen, SquareSet theirKings, SquareSet empty) const {
  const SquareSet fromBit = geometry.bits.squareBit[move.from];
  const SquareSet takenBit = geometry.bits.squareBit[move.from + move.offset / 2];
  const SquareSet toBit = geometry.bits.squareBit[move.from + move.offset];
  const bool king = (ownKings & fromBit) != 0;
  const bool kingTaken = (theirKings & takenBit) != 0;
  const int16_t value = static_cast<int16_t>(base + firstJumpKey(king, kingTaken));
  const SquareSet crown = SIDE == WHITE ? geometry.bits.whiteCrownSquares : geometry.bits.blackCrownSquares;
  if (!king && (toBit & crown)) return value;   // a man crowned by the jump ends there
  const SquareSet men = theirMen & ~takenBit;
  const SquareSet kings = theirKings & ~takenBit;
  const SquareSet free = (empty | fromBit) & ~toBit;
  // Most jumps cannot go on: settled without following them.
  if (!onwardJumps<SIDE>(toBit, king, king ? men | kings : men, free)) return value;
  return bestSequenceFrom<SIDE>(toBit, king, men, kings, free, value);
}

// For a side of men only against men only: true when no listed jump can go on, found at
// once for the whole list. Where a jump could go on, a piece of `theirMen` lies beyond its
// landing square and an empty square beyond that, the square the man left counting as
// empty; every landing square and every square left are taken together, which can only
// find more, so a false answer settles nothing and a true one settles every jump.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::equalSingleJumps(const StackedMove* moves, uint16_t n, SquareSet theirMen,
                                                    SquareSet empty) const {
  SquareSet landings = 0;
  SquareSet left = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    landings |= geometry.bits.squareBit[moves[k].from + moves[k].offset];
    left |= geometry.bits.squareBit[moves[k].from];
  }
  return onwardJumps<SIDE>(landings, false, theirMen, empty | left) == 0;
}

// The valuation's own state as keepMaximumCaptures leaves it, after `listed` jumps valued
// with `best` the best.
inline void Search::leaveValuationState(uint16_t listed, int16_t best) {
  moveStack.capValue = moveStack.capValueStack;
  moveStack.captureValue = static_cast<int16_t>(moveStack.cply);
  moveStack.rootPly = moveStack.cply;
  moveStack.bestSequenceValue = best;
  moveStack.cmove = static_cast<uint16_t>(listed + 1);
  moveStack.captureFound = 1;
}

// Whether valuing the jumps listed at this ply could follow a sequence past the
// valuation's deepest ply: each further jump takes one more of the opponent's pieces.
inline bool Search::valuationMayOverflow(int theirPieces) const {
  return theirPieces > 1 && moveStack.cply + theirPieces - 1 > CAPTURE_PLY_LIMIT;
}

// Whether the full valuation on the board would follow the listed jumps: where the bit
// sets cannot stand for it, at its last plies, or where a jump can go on (the taken piece
// in the way, as the valuation leaves it).
template <Side SIDE>
bool Search::valuationFollowsJumps() const {
  constexpr Side OTHER = opponent(SIDE);
  if (!geometry.bits.occupancyUsable || moveStack.cply >= CAPTURE_PLY_LIMIT) return true;
  const SquareSet empty = bitSets.occupancy[EMPTY];
  const SquareSet theirMen = bitSets.occupancy[OTHER];
  const SquareSet theirs = theirMen | bitSets.occupancy[OTHER + 1];
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) {
    const StackedMove move = moveStack.moves[k];
    const int16_t to = static_cast<int16_t>(move.from + move.offset);
    const SquareSet overBit = geometry.bits.squareBit[move.from + move.offset / 2];
    if (pieceJumpsOn<SIDE>(position.board[move.from] & 1, geometry.bits.squareBit[to], theirMen & ~overBit, theirs & ~overBit,
                           (empty | geometry.bits.squareBit[move.from]) & ~geometry.bits.squareBit[to])) {
      return true;
    }
  }
  return false;
}

// keepMaximumCaptures for SIDE, leaving what it leaves: every listed jump valued by its
// best sequence on the bit sets (with the capture priority's values and first-jump
// bonuses), then only the best kept, in list order. The full valuation on the board runs
// where the bit sets cannot stand for it, or where a sequence could pass the valuation's
// ply limit. False, with the list unchanged, when that valuation could run past its
// deepest ply: the node is then valued as a leaf.
template <Side SIDE>
[[gnu::noinline, gnu::hot]] bool Search::keepBestOfJumps(int theirPieces) {
  constexpr Side OTHER = opponent(SIDE);
  const uint16_t n = moveStack.moveCount;
  const SquareSet theirMen = bitSets.occupancy[OTHER];
  const SquareSet theirKings = bitSets.occupancy[OTHER + 1];
  if (!geometry.bits.occupancyUsable || moveStack.cply + piecesIn(theirMen | theirKings) > CAPTURE_PLY_LIMIT) {
    if (valuationMayOverflow(theirPieces) && valuationFollowsJumps<SIDE>()) return false;
    keepMaximumCaptures(position, geometry, moveStack);
    return true;
  }
  const SquareSet empty = bitSets.occupancy[EMPTY];
  const SquareSet ownKings = bitSets.occupancy[SIDE + 1];
  const int16_t base = static_cast<int16_t>(moveStack.cply);
  StackedMove* const moves = moveStack.moves;
  int16_t* const values = moveStack.capValueStack;
  if (!(ownKings | theirKings) && equalSingleJumps<SIDE>(moves, n, theirMen, empty)) {
    // Men taking men, none able to go on: every jump is worth the same, and all are kept.
    const int16_t value = static_cast<int16_t>(base + firstJumpKey(false, false));
    for (uint16_t k = 1; k <= n; ++k) values[k] = value;
    leaveValuationState(n, value);
    return true;
  }
  int16_t best = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    const int16_t value = jumpValue<SIDE>(moves[k], base, ownKings, theirMen, theirKings, empty);
    values[k] = value;
    if (value > best) best = value;
  }
  // compactBest: each jump is written into the next kept slot and stays when it is best.
  uint16_t kept = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    moves[kept + 1] = moves[k];
    kept = static_cast<uint16_t>(kept + (values[k] == best));
  }
  moveStack.moveCount = kept;
  leaveValuationState(n, best);
  return true;
}

// Most lists of jumps hold one: nothing to choose, and no call.
template <Side SIDE>
inline bool Search::keepBestJumps(int theirPieces) {
  return moveStack.moveCount < 2 || keepBestOfJumps<SIDE>(theirPieces);
}

// The node's first step: its moves listed in its window, as the generators leave them in
// moveCount and captureFound: the continuation jumps its parent listed, the jumps only
// past the depth budget, else every move. False when the node's value `v` is settled
// before any move is listed.
// Inside the tree the steps are counted, not listed (`counted`): the loop lists them on demand.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::listNodeMoves(const NodeArgs& a, int16_t& v, bool& counted, StepSets& steps) {
  const uint16_t p = a.p;
  if (a.continues) {
    moveStack.captureFound = 1;   // the continuation jumps are already listed
  } else if (a.moves - moveStack.moveCells >= MOVE_STACK_SIZE) [[unlikely]] {
    v = evaluateAt(a.counts, a.sum);   // no room for another list: valued as a leaf
    return false;
  } else if (a.iq > searchState.searchIq && p > 1) {
    // Past the depth budget only captures are searched.
    if (!geometry.bits.occupancyUsable) [[unlikely]] generateCaptures(position, geometry, moveStack, SIDE);
    else if (!listJumpsOf<SIDE>()) generateCapturesKnown(position, geometry, moveStack, SIDE, false);
    if (moveStack.moveCount == 0) {
      v = evaluateAt(a.counts, a.sum);
      return false;
    }
  } else {
    if (searchState.searchIq - transTableState.probeMargin > a.iq && probeAt(SIDE, a.iq, a.alpha, a.beta)) {
      searchState.bestFrom[p] = 0;   // the killer of this ply is forgotten
      searchState.bestDir[p] = 0;
      v = searchState.nodeValue;
      return false;
    }
    if (hardLimitSet()) checkTimeAndKeys();
    moveStack.captureFound = 0;
    if (!geometry.bits.occupancyUsable) [[unlikely]] generateMoves(position, geometry, moveStack, SIDE);
    else if (!listJumpsOf<SIDE>()) {
      if (p > 1) {
        steps = stepSetsOf<SIDE>();
        moveStack.moveCount = stepCount(steps);
        counted = true;
      } else {
        listPlainMovesOf<SIDE>();
      }
    }
  }
  // A lone jump is kept as it is: the valuation is for a choice.
  constexpr Side OTHER = opponent(SIDE);
  if (moveStack.captureFound && moveStack.moveCount > 1 &&
      !keepBestOfJumps<SIDE>(a.counts.of(OTHER) + a.counts.of(static_cast<int16_t>(OTHER + 1)))) {
    v = evaluateAt(a.counts, a.sum);   // its captures could not all be valued: a leaf
    return false;
  }
  return true;
}

// A node inside the tree for SIDE to move, handed `a` by its parent; its value. The bit
// sets agree with the board here. The search's node state (the ply, the side, the
// list window) is written for the generators and the capture valuation, which read it.
template <Side SIDE>
[[gnu::hot]] int16_t Search::searchTreeNode(NodePlace at, NodeStock stock) {
  const NodeArgs a{at.p, at.iq, at.sum, at.alpha, at.beta, at.continues, stock.moves, stock.counts};
  const uint16_t p = a.p;
  ++searchState.nodeCount;
  moveStack.cply = p;
  position.color = SIDE;
  moveStack.moves = a.moves;
  if (p <= engineParams.bestlineDisplay && p < BEST_LINE_SIZE) searchState.bestLine[p][p] = 0;
  if (p >= MAX_PLY) [[unlikely]] {
    // No deeper ply to search a move on: the moves of the ply before are searched into it,
    // and so the tree never goes past it.
    if (p > MAX_PLY) plyOverflow();
    return evaluateAt(a.counts, a.sum);
  }
  int16_t v = 0;
  bool counted = false;
  StepSets steps;
  if (!listNodeMoves<SIDE>(a, v, counted, steps)) return v;
  const uint16_t count = moveStack.moveCount;
  const bool capture = moveStack.captureFound != 0;
  if (terminalValue<SIDE>(a, capture, count, v)) return v;
  if (engineParams.endGameDatabase && !capture && 2 * a.iq > searchState.searchIq) {
    const Settled lone = loneEndingValue<SIDE>(a.counts, a.sum, a.iq);
    if (lone.settled) [[unlikely]] return lone.value;
  }
  const int16_t iq = static_cast<int16_t>(a.iq + plyCost(count));
  if (counted) {
    if (!lookAheadWanted(iq, count)) return searchStepsOnDemand<SIDE>(a, count, iq, steps);
    moveStack.moves = a.moves;   // the look-ahead's scores are kept in the list
    listPlainMovesOf<SIDE>();
  }
  // Every generated move scores 0, so only a killer, scored toward the side, needs picking.
  uint16_t picks = 0;
  if (engineParams.killerMode && count > 2 && searchState.bestFrom[p] != 0 && promoteKillerOf<SIDE>(p)) picks = 1;
  if (p == 1) return searchRoot<SIDE>(a, count, capture, iq, picks);
  return searchListedMoves<SIDE, false>(a, count, capture, iq, picks);
}

// The moves of node `a`, listed (`count` of them, jumps when `capture`), searched at depth
// `iq` after the node's own cost: first a half-depth look-ahead with the window open to
// order them when the depth left allows, then the real search. MAY_BE_ROOT: the node may be
// the root, whose moves have their own depth and checks.
template <Side SIDE, bool MAY_BE_ROOT>
[[gnu::always_inline]] inline int16_t Search::searchListedMoves(NodeArgs a, uint16_t count, bool capture, int16_t iq,
                                                        uint16_t picks) {
  if (lookAheadWanted(iq, count)) return searchWithLookAhead<SIDE, MAY_BE_ROOT>(a, count, capture, iq, picks);
  // Inside the tree steps are listed only on a board too large for the bit sets (elsewhere
  // they are tried as they are asked for): that loop is kept apart from the node.
  if (!MAY_BE_ROOT && !capture) return searchListedStepsApart<SIDE>(a, count, iq, picks);
  return searchTreeMoves<SIDE, MAY_BE_ROOT>(takeFrame<SIDE>(a, count, iq, false), capture, a.alpha, a.beta, picks);
}

template <Side SIDE>
[[gnu::noinline]] int16_t Search::searchListedStepsApart(NodeArgs a, uint16_t count, int16_t iq, uint16_t picks) {
  return searchTreeMoves<SIDE, false>(takeFrame<SIDE>(a, count, iq, false), false, a.alpha, a.beta, picks);
}

// searchListedMoves with its look-ahead, apart: few nodes have the depth left for it, and
// its two loops would make the node's own code twice as long.
template <Side SIDE, bool MAY_BE_ROOT>
[[gnu::noinline, gnu::hot]] int16_t Search::searchWithLookAhead(NodeArgs a, uint16_t count, bool capture, int16_t iq, uint16_t picks) {
  // The frame is taken before any move: the loops leave the bit sets as their last reply had them.
  NodeFrame f = takeFrame<SIDE>(a, count, iq, false);
  const int16_t keptIq = searchState.searchIq;
  searchState.shallowSearch = true;
  searchState.searchIq = static_cast<int16_t>(searchState.searchIq >> 1);
  searchState.fullWidthPly = static_cast<int16_t>(a.p);
  const int16_t v = searchTreeMoves<SIDE, MAY_BE_ROOT>(f, capture, -OPEN_WINDOW, OPEN_WINDOW, picks);
  searchState.searchIq = keptIq;
  if (searchState.abortState != AbortState::NONE) [[unlikely]] return v;
  searchState.shallowSearch = false;
  searchState.fullWidthPly = 1;
  // The look-ahead's scores are in the list; the picking reads it as the current one.
  moveStack.moves = a.moves;
  moveStack.moveCount = count;
  position.color = SIDE;
  f.extendFirst = true;
  return searchTreeMoves<SIDE, MAY_BE_ROOT>(f, capture, a.alpha, a.beta, picksNeeded(SIDE == BLACK));
}

// The root's moves: iterative deepening takes them over under a time budget. The root's
// list is left as the current one, for the think.
template <Side SIDE>
[[gnu::noinline]] int16_t Search::searchRoot(NodeArgs a, uint16_t count, bool capture, int16_t iq, uint16_t picks) {
  searchState.fullWidthPly = 1;
  int16_t v;
  if (timeControlled() && count > 1) {
    searchState.iqUsed = iq;   // the root's depth, which every iteration starts from
    deepenRoot();
    v = searchState.nodeValue;
  } else {
    v = searchListedMoves<SIDE, true>(a, count, capture, iq, picks);
  }
  moveStack.moves = a.moves;
  moveStack.moveCount = count;
  moveStack.captureFound = capture;
  return v;
}

// pickNextMove on the node's list, which it reads as the current one.
template <Side SIDE>
void Search::pickMove(StackedMove* moves, uint16_t count, uint16_t k) {
  moveStack.moves = moves;
  moveStack.moveCount = count;
  moveStack.cmove = k;
  position.color = SIDE;
  pickNextMove();
}

// Where a loop's moves come from. The node's list: the first `picks` are picked by score,
// and each move keeps the value it was searched to, which the picking after a look-ahead
// and the root's deepening read.
namespace {

template <Side SIDE>
struct ListedMoves {
  StackedMove* list;
  uint16_t count;
  uint16_t picks;

  StackedMove at(Search& search, uint16_t k) {
    if (k <= picks) search.pickMove<SIDE>(list, count, k);
    return list[k];
  }
  void keep(uint16_t k, int16_t v) { list[k].score = v; }
};

// Or the steps listed on demand (engine/steps_on_demand.h), whose values no one reads.
template <Side SIDE>
struct StepsAsAsked {
  StepsOnDemand<SIDE> steps;

  [[gnu::always_inline]] StackedMove at(Search& search, uint16_t k) {
    const StackedMove step = steps.next(search, k);
    if (step.from == 0) [[unlikely]] search.searchScanFailure();   // the list offers fewer than the sets
    return step;
  }
  void keep(uint16_t, int16_t) {}
};

}  // namespace

// Step 2: whether the reply is a quiet leaf: past the depth budget, with no jump for the
// piece to go on with and none for the opponent.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::isQuietLeaf(const NodeFrame& f, const TriedMove& m) const {
  constexpr Side OTHER = opponent(SIDE);
  return f.leavesPossible && m.iq > searchState.searchIq && !m.goesOn &&
         !canJumpOn<OTHER>(m.theirMen, m.theirKings, m.ownMen, m.ownMen | m.ownKings, m.empty);
}

// Step 3, quiet leaf: the reply valued from the bit sets, with the position left as it
// is: nothing in the tree reads what its make and unmake would change.
template <Side SIDE>
[[gnu::always_inline]] inline int16_t Search::valueQuietReply(const NodeFrame& f, const TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  ++searchState.nodeCount;
  SquareSet sets[6];
  sets[EMPTY] = m.empty;
  sets[1] = 0;
  sets[SIDE] = m.ownMen;
  sets[SIDE + 1] = m.ownKings;
  sets[OTHER] = m.theirMen;
  sets[OTHER + 1] = m.theirKings;
  return leafValue<true>(sets, m.counts, m.sum, static_cast<uint16_t>(f.p + 1));
}

// Step 5, recurse: the reply's node one ply deeper, the same side again while the jump
// goes on; its value.
template <Side SIDE>
[[gnu::always_inline]] inline int16_t Search::searchReply(const NodeFrame& f, const TriedMove& m, const LoopWindow& w) {
  constexpr Side OTHER = opponent(SIDE);
  NodeArgs a;
  a.p = static_cast<uint16_t>(f.p + 1);
  a.iq = m.iq;
  a.sum = static_cast<int16_t>(m.sum);
  a.alpha = w.low;
  a.beta = w.high;
  a.moves = f.moves + f.count;
  a.counts = m.counts;
  a.continues = false;
  if (m.mayContinue) {
    // Its jumps only, into the reply's list, from the bit sets where they stand for the board.
    moveStack.moves = a.moves;
    moveStack.moveCount = 0;
    moveStack.captureFound = 1;
    moveStack.pieceIndex = static_cast<int16_t>(m.index);
    if (!geometry.bits.occupancyUsable) [[unlikely]] generatePieceMoves(position, geometry, moveStack, SIDE, static_cast<int16_t>(m.to));
    else if (m.goesOn) moveStack.moveCount = listContinuationJumps<SIDE>(m, a.moves);
    a.continues = moveStack.moveCount != 0;
  }
  return a.continues ? searchTreeNode<SIDE>(placeOf(a), stockOf(a)) : searchTreeNode<OTHER>(placeOf(a), stockOf(a));
}

// Step 7, best and cut-off: the reply's value `v`; a better one becomes the node's best
// (unless the time is up) and may cut the loop off; else it narrows the window. True when
// the loop ends here.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::takeValue(const NodeFrame& f, const TriedMove& m, int16_t v, LoopWindow& w) {
  constexpr bool black = SIDE == BLACK;
  const uint16_t p = f.p;
  if (black ? v < w.best : v > w.best) {
    if (!searchState.timeUp) [[likely]] {
      w.best = v;
      searchState.bestValue[p] = v;
      searchState.bestFrom[p] = static_cast<int16_t>(m.from);
      searchState.bestDir[p] = static_cast<int16_t>(m.offset);
      if (m.leaf) updateBestLineAfterLeaf(p, m.from, m.to);
      else updateBestLine(p, m.from, m.to);
    }
    if (p > searchState.fullWidthPly && (black ? v <= w.low : v >= w.high)) {
      if (storeAllowed(f.iq, w.low, w.high)) storeAt(SIDE, f.iq, v, w.low, w.high);
      return true;
    }
  }
  if (black) {
    if (v < w.high) w.high = v;
  } else if (v > w.low) {
    w.low = v;
  }
  return false;
}

// The root's own checks between its moves read the root's list and move as current.
template <Side SIDE>
[[gnu::noinline]] bool Search::rootChecksAt(StackedMove* moves, uint16_t count, uint16_t k, int from, int index) {
  makeCurrent(moves, count, SIDE, k, from, index);
  return rootMoveChecks();
}

// The move loop of the node for SIDE to move from its frame, in the window (low, high);
// its value. Each move is worked out (1), then either valued as a quiet leaf (2, 3) or
// made (4), searched (5) and unmade (6); its value is then taken (7). A loop of jumps
// (CAPTURE) and one of steps are built apart, and the root's (MAY_BE_ROOT) apart from the
// tree's.
template <Side SIDE, bool CAPTURE, bool MAY_BE_ROOT, class Moves>
[[gnu::always_inline]] inline int16_t Search::searchTreeMovesOf(const NodeFrame& f, int16_t low, int16_t high, Moves& moves) {
  LoopWindow w{SIDE == BLACK ? OPEN_WINDOW : static_cast<int16_t>(-OPEN_WINDOW), low, high};
  searchState.bestFrom[f.p] = 0;
  searchState.bestDir[f.p] = 0;
  searchState.bestValue[f.p] = w.best;
  for (uint16_t k = 1; k <= f.count; ++k) {
    TriedMove m;
    workOutMove<SIDE, CAPTURE, MAY_BE_ROOT>(f, k, moves.at(*this, k), m);
    m.leaf = isQuietLeaf<SIDE>(f, m);
    int16_t v;
    if (m.leaf) {
      v = valueQuietReply<SIDE>(f, m);
    } else {
      makeOnPosition<SIDE, CAPTURE>(m);
      v = searchReply<SIDE>(f, m, w);
      unmakeOnPosition<SIDE, CAPTURE>(m);
    }
    if (searchState.abortState != AbortState::NONE) [[unlikely]] return v;
    moves.keep(k, v);
    if (takeValue<SIDE>(f, m, v, w)) return v;
    if (MAY_BE_ROOT && f.p == 1 && rootChecksAt<SIDE>(f.moves, f.count, k, m.from, m.index)) return v;
  }
  if (storeAllowed(f.iq, w.low, w.high)) storeAt(SIDE, f.iq, w.best, w.low, w.high);
  return w.best;
}

// Both loops are built into the node (the look-ahead's into its own function): most nodes
// try one move or a few, and handing a frame to a loop of their own costs more than the
// loop's own work.
template <Side SIDE, bool MAY_BE_ROOT>
[[gnu::always_inline]] inline int16_t Search::searchTreeMoves(const NodeFrame& f, bool capture, int16_t low, int16_t high,
                                                      uint16_t picks) {
  ListedMoves<SIDE> moves{f.moves, f.count, picks};
  return capture ? searchTreeMovesOf<SIDE, true, MAY_BE_ROOT>(f, low, high, moves)
                 : searchTreeMovesOf<SIDE, false, MAY_BE_ROOT>(f, low, high, moves);
}

// The steps `t` of node `a`, counted (`count`) but not listed, tried in the order the
// listing and the killer's pick would give them, at depth `iq` after the node's own cost:
// a node with no look-ahead, whose moves' values nothing reads again.
template <Side SIDE>
[[gnu::always_inline]] inline int16_t Search::searchStepsOnDemand(const NodeArgs& a, uint16_t count, int16_t iq,
                                                          const StepSets& t) {
  const NodeFrame f = takeFrame<SIDE>(a, count, iq, false);
  StackedMove killer{};
  const bool promoted = engineParams.killerMode && count > 2 && searchState.bestFrom[a.p] != 0 &&
                        offeredStep<SIDE>(t, searchState.bestFrom[a.p], searchState.bestDir[a.p], killer);
  StepsAsAsked<SIDE> moves{StepsOnDemand<SIDE>(t, f.moves, count, promoted, killer)};
  return searchTreeMovesOf<SIDE, false, false>(f, a.alpha, a.beta, moves);
}

namespace {

// The root as the search's records have it; the tree leaves them stale, so they are put
// back for the caller (and the next iteration) once the search returns.
struct RootState {
  NodeArgs args;
  uint16_t count;
  int16_t capture;
  SquareSet sets[6];
  bool extendFirst;

  static RootState now(const Search& s) {
    RootState r;
    r.args = {s.moveStack.cply, s.searchState.iqUsed, s.searchState.positionalSum, s.searchState.alpha,
              s.searchState.beta, s.position.captureContinues != 0, s.moveStack.moves,
              PieceCounts::ofPieceCount(s.evalTables.pieceCount)};
    r.count = s.moveStack.moveCount;
    r.capture = s.moveStack.captureFound;
    for (int i = 0; i < 6; ++i) r.sets[i] = s.bitSets.occupancy[i];
    r.extendFirst = s.searchState.firstMoveExtension;
    return r;
  }
  // `list`: the root's list as it was; else the root node left its own.
  void restore(Search& s, int16_t value, bool list) const {
    s.moveStack.cply = args.p;
    s.searchState.iqUsed = args.iq;
    s.searchState.positionalSum = args.sum;
    s.moveStack.moves = args.moves;
    args.counts.toPieceCount(s.evalTables.pieceCount);
    if (list) {
      s.moveStack.moveCount = count;
      s.moveStack.captureFound = capture;
    }
    for (int i = 0; i < 6; ++i) s.bitSets.occupancy[i] = sets[i];
    s.searchState.firstMoveExtension = false;   // the first move made takes it
    s.searchState.nodeValue = value;
  }
};

}  // namespace

bool Search::keepBestJumpsFor(Side side) {
  const int theirPieces = side == WHITE ? evalTables.pieceCount[BLACK_MAN] + evalTables.pieceCount[BLACK_KING]
                                        : evalTables.pieceCount[WHITE_MAN] + evalTables.pieceCount[WHITE_KING];
  return side == WHITE ? keepBestJumps<WHITE>(theirPieces) : keepBestJumps<BLACK>(theirPieces);
}

// The entries from outside the tree build the bit sets from the board once.
void Search::searchNode() {
  buildOccupancy();
  const RootState root = RootState::now(*this);
  const Side side = position.color;
  const NodePlace at = placeOf(root.args);
  const NodeStock stock = stockOf(root.args);
  const int16_t value = side == WHITE ? searchTreeNode<WHITE>(at, stock) : searchTreeNode<BLACK>(at, stock);
  root.restore(*this, value, false);
  position.color = side;
}

// The root's move loop on the list already there (iterative deepening).
void Search::searchMoves() {
  buildOccupancy();
  const RootState root = RootState::now(*this);
  const Side side = position.color;
  const uint16_t picks = picksNeeded(side == BLACK);
  const bool capture = root.capture != 0;
  const int16_t value =
      side == WHITE ? searchTreeMoves<WHITE, true>(takeFrame<WHITE>(root.args, root.count, root.args.iq, root.extendFirst),
                                                   capture, root.args.alpha, root.args.beta, picks)
                    : searchTreeMoves<BLACK, true>(takeFrame<BLACK>(root.args, root.count, root.args.iq, root.extendFirst),
                                                   capture, root.args.alpha, root.args.beta, picks);
  root.restore(*this, value, true);
  position.color = side;
}
