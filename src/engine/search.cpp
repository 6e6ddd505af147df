// The alpha-beta search. It works in place on the one board, the shared move stack and
// the two piece lists, making and unmaking moves as it goes; a multi-jump is searched one
// jump per ply, the same side moving again at the next ply.
#include "engine/search.h"
#include <bit>
#include <cstring>
#include <utility>
#include "engine/evaluate.h"
#include "engine/evaluate_on.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "engine/search_hooks.h"
#include "engine/search_move.h"
#include "engine/transtable.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"

SearchState searchState;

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

[[noreturn]] void searchFailed(SearchFailure failure, const char* text) {
  searchHooks.showFailure(failure, text);
  consistencyStop(text);
}

[[noreturn]] void plyOverflow() { searchFailed(SearchFailure::PLY_OVERFLOW, "Ply overflow!"); }

}  // namespace

void searchScanFailure() { searchFailed(SearchFailure::SCAN, "Scan:"); }

namespace {

// Row p becomes the move and then row p + 1's line, ended by its first 0 or at `length`.
// Rows are read from their own column up to their first 0, so the whole row is copied
// (no branch on the line's length) and what lies past that 0 is never seen.
void updateBestLine(uint16_t p, int16_t to) {
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  if (p >= length) return;
  std::memcpy(bestLine[p], bestLine[p + 1], sizeof bestLine[p]);
  bestLine[p][p] = static_cast<uint16_t>(to * 256 + xbrd);
  bestLine[p][length] = 0;
}

// updateBestLine after a quiet leaf, whose own line is empty.
inline void updateBestLineAfterLeaf(uint16_t p, int16_t to) {
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  if (p >= length) return;
  bestLine[p][p] = static_cast<uint16_t>(to * 256 + xbrd);
  bestLine[p][p + 1] = 0;
}

inline bool storeAllowed() {
  return iqUsed + probeMargin < searchIq && !shallowSearch && beta - alpha > 0;
}

// The clock against the hard limit, and one key every 101 nodes.
void checkTimeAndKeys() {
  if (pastHardLimit()) {
    searchIq = stopIq;
    timeUp = true;
  }
  if (++pollCount <= 100) return;
  pollCount = 0;
  const int16_t key = searchHooks.pollKey();
  if (key == KEY_CTRL_B) {
    searchHooks.toggleBestLine();
  } else if (key == KEY_ESC || key == KEY_CTRL_F) {
    searchIq = stopIq;
    timeUp = true;
    abortState = AbortState::STOP;
    if (key == KEY_ESC) {
      bestFrom[1] = -1;
      abortState = AbortState::ESCAPE;
    }
  } else if (key == KEY_EXTENDED) {
    searchHooks.pollKey();   // an extended key's scan code is dropped with it
  }
}

// The sides' pieces, from the counts the search keeps current.
inline int16_t whitePieces() { return static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]); }
inline int16_t blackPieces() { return static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]); }

// The terminal tests after generation; true when the node's value is settled.
[[gnu::always_inline]] inline bool terminalValue(uint16_t p) {
  const bool kamikazi = gameVariant.mode == KAMIKAZI;
  if (captureFound && p > 1) {
    // The last piece is about to be taken.
    int16_t v = 0;
    if (whitePieces() == 1 && color == BLACK) v = winFor(BLACK, p);
    else if (blackPieces() == 1 && color == WHITE) v = winFor(WHITE, p);
    if (v != 0) {
      nodeValue = kamikazi ? static_cast<int16_t>(-v) : v;
      return true;
    }
  }
  if (gameVariant.mode == KING_RACE) {
    if (pieceCount[WHITE_KING] > 0) {
      nodeValue = winFor(WHITE, p);
      return true;
    }
    if (pieceCount[BLACK_KING] > 0) {
      nodeValue = winFor(BLACK, p);
      return true;
    }
  }
  if (moveCount == 0) {
    ++positionCount;
    const int16_t v = winFor(opponent(color), p);
    nodeValue = kamikazi ? static_cast<int16_t>(-v) : v;
    return true;
  }
  return false;
}

// Kings against a lone piece, deep in the tree: settled without search. `sign` is +1 when
// WHITE has the kings.
bool loneEnding(int16_t kings, int16_t loneMen, int sign) {
  if (kings > 2 || loneMen > 0) {
    evaluate();
    nodeValue = saturate(nodeValue + sign * 10000);
    return true;
  }
  if (3 * iqUsed > 2 * searchIq) {
    evaluate();
    nodeValue = saturate(nodeValue + sign * 300);
    return true;
  }
  return false;
}

bool loneEndingValue() {
  if (whitePieces() == 1 && pieceCount[BLACK_KING] > 1 && color == BLACK) {
    return loneEnding(pieceCount[BLACK_KING], pieceCount[WHITE_MAN], -1);
  }
  if (blackPieces() == 1 && pieceCount[WHITE_KING] > 1 && color == WHITE) {
    return loneEnding(pieceCount[WHITE_KING], pieceCount[BLACK_MAN], +1);
  }
  return false;
}

}  // namespace

int16_t plyCost(uint16_t n) {
  if (n <= 1) return 0;
  return static_cast<int16_t>(n < 8 ? n / 2 + 8 : n / 4 + 10);
}

// The best score is carried in a register, so that the scan needs no branch per move.
template <bool BLACK_TO_MOVE>
inline uint16_t bestScoredFrom(uint16_t k) {
  const StackedMove* const moves = stackedMoves;
  const unsigned n = moveCount;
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

void pickNextMove() {
  const uint16_t k = cmove;
  if (k >= moveCount) return;
  const uint16_t best = color == BLACK ? bestScoredFrom<true>(k) : bestScoredFrom<false>(k);
  if (best == k) return;
  std::swap(stackedMoves[k], stackedMoves[best]);
}

void promoteKiller() {
  const uint16_t p = cply;
  for (uint16_t i = 1; i <= moveCount; ++i) {
    if (brd[i] == bestFrom[p] && dir[i] == bestDir[p]) {
      score[i] = color == WHITE ? 10000 : -10000;
      return;
    }
  }
}

namespace {

template <int16_t SIDE>
void searchTreeMoves(uint16_t picks);

// The leading picks a move loop needs. The scores of the moves not yet searched do not
// change during the loop, so once they are all equal the picking would keep the list
// order: it can stop there. A lone score on the side the picking prefers comes forward at
// the first pick; one on the other side sinks to the end, which needs every pick.
uint16_t picksNeeded(bool black) {
  uint16_t marked = 0;
  int16_t lone = 0;
  for (uint16_t i = 1; i <= moveCount && marked < 2; ++i) {
    if (score[i] != 0) {
      ++marked;
      lone = score[i];
    }
  }
  if (marked == 0) return 0;
  if (marked == 1 && (black ? lone < 0 : lone > 0)) return 1;
  return moveCount;
}

// promoteKiller for a freshly generated list; true when the killer was found. A list
// holds a move once, so every entry is compared, without a branch on where it is.
template <int16_t SIDE>
bool promoteKillerOf(uint16_t p) {
  const auto fromAndOffset = [](int16_t from, int16_t offset) {
    return static_cast<uint32_t>(static_cast<uint16_t>(from)) |
           static_cast<uint32_t>(static_cast<uint16_t>(offset)) << 16;
  };
  const uint32_t killer = fromAndOffset(bestFrom[p], bestDir[p]);
  StackedMove* const moves = stackedMoves;
  unsigned found = 0;
  for (unsigned i = moveCount; i >= 1; --i) {
    found = fromAndOffset(moves[i].from, moves[i].offset) == killer ? i : found;
  }
  if (found == 0) return false;
  moves[found].score = SIDE == WHITE ? 10000 : -10000;
  return true;
}

// The squares from which SIDE's piece on `at` (its bit) jumps on: over a piece of `over`
// onto an empty square, men forward only. Down the board the bit index rises.
template <int16_t SIDE>
[[gnu::always_inline]] inline SquareSet onwardJumps(SquareSet at, bool king, SquareSet over, SquareSet empty) {
  const unsigned s = shortShift;
  const unsigned l = longShift;
  const SquareSet down = ((((at << s) & over) << s) | (((at << l) & over) << l)) & empty;
  const SquareSet up = ((((at >> l) & over) >> l) | (((at >> s) & over) >> s)) & empty;
  if (king) return down | up;
  return SIDE == WHITE ? down : up;
}

// The best complete capture sequence of SIDE's piece on `at` that has taken pieces worth
// `value` so far: the taken pieces stay in the way (in no set, not empty), the square the
// piece left is empty. Men jump forward over men only, kings every way over any piece; a
// man crowned by a jump ends there. Down the board the bit index rises.
template <int16_t SIDE>
int16_t bestSequenceFrom(SquareSet at, bool king, SquareSet theirMen, SquareSet theirKings, SquareSet empty,
                         int16_t value) {
  const unsigned s = shortShift;
  const unsigned l = longShift;
  const SquareSet over = king ? theirMen | theirKings : theirMen;
  const SquareSet crown = SIDE == WHITE ? whiteCrownSquares : blackCrownSquares;
  int16_t best = value;
  const auto tryJump = [&](SquareSet taken, SquareSet to) {
    if (!(taken & over) || !(to & empty)) return;
    const int16_t v =
        static_cast<int16_t>(value + ((taken & theirKings) ? CAPTURE_KING_VALUE : CAPTURE_MAN_VALUE));
    const SquareSet men = theirMen & ~taken;
    const SquareSet kings = theirKings & ~taken;
    const SquareSet free = (empty | at) & ~to;
    // Most sequences end here: no call to find that out.
    const bool ends = (!king && (to & crown)) || !onwardJumps<SIDE>(to, king, king ? men | kings : men, free);
    const int16_t r = ends ? v : bestSequenceFrom<SIDE>(to, king, men, kings, free, v);
    if (r > best) best = r;
  };
  if (king || SIDE == WHITE) {
    tryJump(at << s, at << (2 * s));
    tryJump(at << l, at << (2 * l));
  }
  if (king || SIDE == BLACK) {
    tryJump(at >> l, at >> (2 * l));
    tryJump(at >> s, at >> (2 * s));
  }
  return best;
}

// The pieces in a set, without a library call: the build targets no popcount instruction.
inline int piecesIn(SquareSet x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

// The value of the listed jump `move` of SIDE by its best sequence on the bit sets, with
// the capture priority's first-jump bonuses, from `base`.
template <int16_t SIDE>
[[gnu::always_inline]] inline int16_t jumpValue(StackedMove move, int16_t base, SquareSet ownKings,
                                                SquareSet theirMen, SquareSet theirKings, SquareSet empty) {
  const SquareSet fromBit = squareBit[move.from];
  const SquareSet takenBit = squareBit[move.from + move.offset / 2];
  const SquareSet toBit = squareBit[move.from + move.offset];
  const bool king = (ownKings & fromBit) != 0;
  const bool kingTaken = (theirKings & takenBit) != 0;
  const int16_t value = static_cast<int16_t>(
      base + (kingTaken ? CAPTURE_KING_VALUE + FIRST_CAPTURED_KING_BONUS : CAPTURE_MAN_VALUE) +
      (king ? CAPTURE_BY_KING_BONUS : 0));
  const SquareSet crown = SIDE == WHITE ? whiteCrownSquares : blackCrownSquares;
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
template <int16_t SIDE>
[[gnu::always_inline]] inline bool equalSingleJumps(const StackedMove* moves, uint16_t n, SquareSet theirMen,
                                                    SquareSet empty) {
  SquareSet landings = 0;
  SquareSet left = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    landings |= squareBit[moves[k].from + moves[k].offset];
    left |= squareBit[moves[k].from];
  }
  return onwardJumps<SIDE>(landings, false, theirMen, empty | left) == 0;
}

// The valuation's own state as keepMaximumCaptures leaves it, after `listed` jumps valued
// with `best` the best.
inline void leaveValuationState(uint16_t listed, int16_t best) {
  capValue = capValueStack;
  captureValue = static_cast<int16_t>(cply);
  rootPly = cply;
  bestSequenceValue = best;
  cmove = static_cast<uint16_t>(listed + 1);
  captureFound = 1;
}

// keepMaximumCaptures for SIDE, leaving what it leaves: every listed jump valued by its
// best sequence on the bit sets (with the capture priority's values and first-jump
// bonuses), then only the best kept, in list order. The full valuation on the board runs
// where the bit sets cannot stand for it, or where a sequence could pass the valuation's
// ply limit.
template <int16_t SIDE>
[[gnu::noinline]] void keepBestOfJumps() {
  constexpr Side OTHER = opponent(SIDE);
  const uint16_t n = moveCount;
  const SquareSet theirMen = occupancy[OTHER];
  const SquareSet theirKings = occupancy[OTHER + 1];
  if (!occupancyUsable || cply + piecesIn(theirMen | theirKings) > CAPTURE_PLY_LIMIT) {
    keepMaximumCaptures();
    return;
  }
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet ownKings = occupancy[SIDE + 1];
  const int16_t base = static_cast<int16_t>(cply);
  StackedMove* const moves = stackedMoves;
  int16_t* const values = capValueStack;
  if (!(ownKings | theirKings) && equalSingleJumps<SIDE>(moves, n, theirMen, empty)) {
    // Men taking men, none able to go on: every jump is worth the same, and all are kept.
    const int16_t value = static_cast<int16_t>(base + CAPTURE_MAN_VALUE);
    for (uint16_t k = 1; k <= n; ++k) values[k] = value;
    leaveValuationState(n, value);
    return;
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
  moveCount = kept;
  leaveValuationState(n, best);
}

// Most lists of jumps hold one: nothing to choose, and no call.
template <int16_t SIDE>
inline void keepBestJumps() {
  if (moveCount >= 2) keepBestOfJumps<SIDE>();
}

// A node inside the tree for SIDE (= color) to move: the bit sets agree with the board here.
template <int16_t SIDE>
void searchTreeNode() {
  const uint16_t p = cply;
  ++nodeCount;
  if (p <= engineParams.bestlineDisplay && p < BEST_LINE_SIZE) bestLine[p][p] = 0;
  if (captureContinues) {
    captureFound = 1;   // the continuation jumps are already listed
  } else if (moveListBase() >= MOVE_STACK_SIZE) {
    evaluate();         // no room for another list: valued as a leaf
    return;
  } else if (iqUsed > searchIq && p > 1) {
    // Past the depth budget only captures are searched.
    if (!occupancyUsable) generateCaptures(SIDE);
    else if (!listJumpsOf<SIDE>()) generateCapturesKnown(SIDE, false);
    if (moveCount == 0) {
      evaluate();
      return;
    }
  } else {
    if (searchIq - probeMargin > iqUsed && probePosition()) {
      bestFrom[p] = 0;   // the killer of this ply is forgotten
      bestDir[p] = 0;
      return;
    }
    if (hardLimitSet()) checkTimeAndKeys();
    captureFound = 0;
    if (!occupancyUsable) generateMoves(SIDE);
    else if (!listJumpsOf<SIDE>()) listPlainMovesOf<SIDE>();
  }
  if (captureFound) keepBestJumps<SIDE>();
  if (terminalValue(p)) return;
  if (engineParams.endGameDatabase && !captureFound && 2 * iqUsed > searchIq &&
      loneEndingValue()) {
    return;
  }
  iqUsed = static_cast<int16_t>(iqUsed + plyCost(moveCount));
  // Every generated move scores 0, so only a killer, scored toward the side, needs picking.
  uint16_t picks = 0;
  if (engineParams.killerMode && moveCount > 2 && bestFrom[p] != 0 && promoteKillerOf<SIDE>(p)) picks = 1;
  if (p == 1) {
    fullWidthPly = 1;
    if (timeControlled() && moveCount > 1) {
      deepenRoot();
      return;
    }
  }
  if (engineParams.shortLookAhead + iqUsed < searchIq && !shallowSearch && moveCount > 1) {
    // A half-depth look-ahead with the window open orders the moves for the real search.
    const int16_t keptAlpha = alpha;
    const int16_t keptBeta = beta;
    const int16_t keptIq = searchIq;
    alpha = -OPEN_WINDOW;
    beta = OPEN_WINDOW;
    shallowSearch = true;
    searchIq = static_cast<int16_t>(searchIq >> 1);
    fullWidthPly = static_cast<int16_t>(p);
    firstMoveExtension = false;
    searchTreeMoves<SIDE>(picks);
    searchIq = keptIq;
    if (abortState != AbortState::NONE) return;
    alpha = keptAlpha;
    beta = keptBeta;
    shallowSearch = false;
    fullWidthPly = 1;
    firstMoveExtension = true;
    searchTreeMoves<SIDE>(picksNeeded(SIDE == BLACK));
    return;
  }
  firstMoveExtension = false;
  searchTreeMoves<SIDE>(picks);
}

// The best value of the loop so far and its window: a bound moves as a move improves it.
struct LoopWindow {
  int16_t best, low, high;
};

// Step 2: whether the reply is a quiet leaf: past the depth budget, with no jump for the
// piece to go on with and none for the opponent.
template <int16_t SIDE>
[[gnu::always_inline]] inline bool isQuietLeaf(const NodeFrame& f, const TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  return f.leavesPossible && m.iq > searchIq &&
         !(m.mayContinue &&
           pieceJumpsOn<SIDE>(m.piece & 1, squareBit[m.to], m.theirMen, m.theirMen | m.theirKings, m.empty)) &&
         !canJumpOn<OTHER>(m.theirMen, m.theirKings, m.ownMen, m.ownMen | m.ownKings, m.empty);
}

// Step 3, quiet leaf: the reply valued from the bit sets, with the board and the lists left
// as they are. What the full make and unmake would leave changed is set here; the piece
// index, the piece totals and the leaf's own best-line row, which the node would also
// write, are read by nobody before they are written again, so they are left.
template <int16_t SIDE, bool CAPTURE>
[[gnu::always_inline]] inline void valueQuietReply(const NodeFrame& f, const TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  PieceList& own = SIDE == WHITE ? whiteList : blackList;
  ++nodeCount;
  own.kinds[m.index] = m.moving;
  listSlot[m.to] = m.index;
  if (CAPTURE) listCheckTag = 0;
  captureContinues = 0;
  positionalSum = static_cast<int16_t>(m.sum);
  cply = static_cast<uint16_t>(f.p + 1);
  SquareSet sets[6];
  sets[EMPTY] = m.empty;
  sets[1] = 0;
  sets[SIDE] = m.ownMen;
  sets[SIDE + 1] = m.ownKings;
  sets[OTHER] = m.theirMen;
  sets[OTHER + 1] = m.theirKings;
  leaf::evaluateOn<true>(sets);
  cply = f.p;
  positionalSum = f.sum;
  if (CAPTURE || m.crowned) {
    for (int i = 0; i < 4; ++i) pieceCount[i + 2] = f.counts[i];
  }
}

// Step 5, recurse: the reply's node one ply deeper, the same side again while the jump
// goes on.
template <int16_t SIDE>
[[gnu::always_inline]] inline void searchReply(const NodeFrame& f, const TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  positionalSum = static_cast<int16_t>(m.sum);
  iqUsed = m.iq;
  openMoveList(f.count);
  captureContinues = 0;
  bool again = false;
  if (m.mayContinue) {
    moveCount = 0;
    pieceIndex = m.index;
    // captureFound is 1: its jumps only; the bit sets tell first whether there are any.
    if (!occupancyUsable || pieceCanJump<SIDE>(m.piece, m.to)) generatePieceMoves(SIDE, m.to);
    again = moveCount != 0;
    captureContinues = again;
  }
  color = again ? SIDE : OTHER;
  if (++cply > MAX_PLY) plyOverflow();
  if (again) searchTreeNode<SIDE>();
  else searchTreeNode<OTHER>();
  --cply;
}

// Step 6, unmake: the node's search state as the frame holds it, its window as the loop
// has it; then the move is taken back on the position (engine/search_move.h).
template <int16_t SIDE>
[[gnu::always_inline]] inline void restoreNode(const NodeFrame& f, const TriedMove& m, uint16_t k, const LoopWindow& w) {
  iqUsed = f.iq;
  color = SIDE;
  cmove = k;
  moveCount = f.count;
  positionalSum = f.sum;
  captureFound = f.capture;
  alpha = w.low;
  beta = w.high;
  closeMoveList(f.count);
  xbrd = m.from;
  xindex = m.index;
}

// Step 7, best and cut-off: the reply's value as the move's score; a better one becomes
// the node's best (unless the time is up) and may cut the loop off; else it narrows the
// window. True when the loop ends here.
template <int16_t SIDE>
[[gnu::always_inline]] inline bool takeValue(const NodeFrame& f, const TriedMove& m, uint16_t k, LoopWindow& w) {
  constexpr bool black = SIDE == BLACK;
  const uint16_t p = f.p;
  const int16_t v = nodeValue;
  score[k] = v;
  if (black ? v < w.best : v > w.best) {
    if (!timeUp) {
      w.best = v;
      bestValue[p] = v;
      bestFrom[p] = m.from;
      bestDir[p] = m.offset;
      if (m.leaf) updateBestLineAfterLeaf(p, m.to);
      else updateBestLine(p, m.to);
    }
    if (p > fullWidthPly && (black ? v <= w.low : v >= w.high)) {
      if (storeAllowed()) storePosition();
      return true;
    }
  }
  if (black) {
    if (v < w.high) beta = w.high = v;
  } else if (v > w.low) {
    alpha = w.low = v;
  }
  return false;
}

// The move loop of the node for SIDE to move: each move is worked out (1), then either
// valued as a quiet leaf (2, 3) or made (4), searched (5) and unmade (6); its value is
// then taken (7). A loop of jumps (CAPTURE) and one of steps are built apart.
template <int16_t SIDE, bool CAPTURE>
void searchTreeMovesOf(uint16_t picks) {
  const NodeFrame f = takeFrame<SIDE>();
  LoopWindow w{SIDE == BLACK ? OPEN_WINDOW : static_cast<int16_t>(-OPEN_WINDOW), alpha, beta};
  bestFrom[f.p] = 0;
  bestDir[f.p] = 0;
  bestValue[f.p] = w.best;
  for (uint16_t k = 1; k <= f.count; ++k) {
    cmove = k;
    if (k <= picks) pickNextMove();
    TriedMove m;
    workOutMove<SIDE, CAPTURE>(f, k, m);
    m.leaf = isQuietLeaf<SIDE>(f, m);
    if (m.leaf) {
      valueQuietReply<SIDE, CAPTURE>(f, m);
    } else {
      makeOnPosition<SIDE, CAPTURE>(m);
      searchReply<SIDE>(f, m);
      restoreNode<SIDE>(f, m, k, w);
      unmakeOnPosition<SIDE, CAPTURE>(f, m);
    }
    if (abortState != AbortState::NONE) return;
    if (takeValue<SIDE>(f, m, k, w)) return;
    if (f.p == 1 && rootMoveChecks()) return;
  }
  nodeValue = w.best;
  if (storeAllowed()) storePosition();
}

template <int16_t SIDE>
void searchTreeMoves(uint16_t picks) {
  if (captureFound) searchTreeMovesOf<SIDE, true>(picks);
  else searchTreeMovesOf<SIDE, false>(picks);
}

}  // namespace

void keepBestJumpsFor(int16_t side) {
  if (side == WHITE) keepBestJumps<WHITE>();
  else keepBestJumps<BLACK>();
}

// The entries from outside the tree build the bit sets from the board once.
void searchNode() {
  buildOccupancy();
  if (color == WHITE) searchTreeNode<WHITE>();
  else searchTreeNode<BLACK>();
}

void searchMoves() {
  buildOccupancy();
  const uint16_t picks = picksNeeded(color == BLACK);
  if (color == WHITE) searchTreeMoves<WHITE>(picks);
  else searchTreeMoves<BLACK>(picks);
}
