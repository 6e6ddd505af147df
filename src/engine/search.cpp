// The alpha-beta search. It works in place on the one board, the shared move stack and
// the two piece lists, making and unmaking moves as it goes; a multi-jump is searched one
// jump per ply, the same side moving again at the next ply.
#include "engine/search.h"
#include <utility>
#include "engine/evaluate.h"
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

void updateBestLine(uint16_t p, int16_t to) {
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  if (p >= length) return;
  bestLine[p][p] = static_cast<uint16_t>(to * 256 + xbrd);
  uint16_t k = static_cast<uint16_t>(p + 1);
  while (k < length && bestLine[p + 1][k] != 0) {
    bestLine[p][k] = bestLine[p + 1][k];
    ++k;
  }
  bestLine[p][k] = 0;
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

// The terminal tests after generation; true when the node's value is settled.
bool terminalValue(uint16_t p) {
  const bool kamikazi = gameVariant.mode == KAMIKAZI;
  if (captureFound && p > 1) {
    // The last piece is about to be taken.
    int16_t v = 0;
    if (whiteTotal == 1 && color == BLACK) v = winFor(BLACK, p);
    else if (blackTotal == 1 && color == WHITE) v = winFor(WHITE, p);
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
  if (whiteTotal == 1 && pieceCount[BLACK_KING] > 1 && color == BLACK) {
    return loneEnding(pieceCount[BLACK_KING], pieceCount[WHITE_MAN], -1);
  }
  if (blackTotal == 1 && pieceCount[WHITE_KING] > 1 && color == WHITE) {
    return loneEnding(pieceCount[WHITE_KING], pieceCount[BLACK_MAN], +1);
  }
  return false;
}

}  // namespace

int16_t plyCost(uint16_t n) {
  if (n <= 1) return 0;
  return static_cast<int16_t>(n < 8 ? n / 2 + 8 : n / 4 + 10);
}

void pickNextMove() {
  const uint16_t k = cmove;
  if (k >= moveCount) return;
  uint16_t best = k;
  if (color == BLACK) {
    for (uint16_t i = static_cast<uint16_t>(k + 1); i <= moveCount; ++i) {
      if (score[i] < score[best]) best = i;
    }
  } else {
    for (uint16_t i = static_cast<uint16_t>(k + 1); i <= moveCount; ++i) {
      if (score[i] > score[best]) best = i;
    }
  }
  if (best == k) return;
  std::swap(inx[k], inx[best]);
  std::swap(brd[k], brd[best]);
  std::swap(score[k], score[best]);
  std::swap(dir[k], dir[best]);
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

// promoteKiller for a freshly generated list; true when the killer was found.
template <int16_t SIDE>
bool promoteKillerOf(uint16_t p) {
  const int16_t from = bestFrom[p];
  const int16_t offset = bestDir[p];
  for (uint16_t i = 1; i <= moveCount; ++i) {
    if (brd[i] == from && dir[i] == offset) {
      score[i] = SIDE == WHITE ? 10000 : -10000;
      return true;
    }
  }
  return false;
}

// Whether valuing the jumps listed at this ply could follow a sequence past the
// valuation's deepest ply: each further jump takes one more of the opponent's pieces.
template <int16_t SIDE>
bool valuationMayOverflow() {
  constexpr Side OTHER = opponent(SIDE);
  const int theirs = pieceCount[OTHER] + pieceCount[OTHER + 1];
  return theirs > 1 && cply + theirs - 1 > CAPTURE_PLY_LIMIT;
}

// keepMaximumCaptures for SIDE, leaving what it leaves. When no listed jump can go on
// (the bit sets tell, with the taken piece in the way as the valuation leaves it) every
// sequence is the one jump, valued here; otherwise the full valuation follows them.
// Returns false, with the list as it was, when the full valuation could run deeper than
// its plies allow: the node is then valued as a leaf.
template <int16_t SIDE>
bool keepBestJumps() {
  constexpr Side OTHER = opponent(SIDE);
  const uint16_t n = moveCount;
  if (n < 2) return true;
  if (!occupancyUsable || cply >= CAPTURE_PLY_LIMIT) {
    if (valuationMayOverflow<SIDE>()) return false;
    keepMaximumCaptures();
    return true;
  }
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet theirMen = occupancy[OTHER];
  const SquareSet theirs = theirMen | occupancy[OTHER + 1];
  for (uint16_t k = 1; k <= n; ++k) {
    const int16_t from = brd[k];
    const int16_t to = static_cast<int16_t>(from + dir[k]);
    const SquareSet overBit = squareBit[from + dir[k] / 2];
    const SquareSet toBit = squareBit[to];
    if (pieceJumpsOn<SIDE>(board[from] & 1, toBit, theirMen & ~overBit, theirs & ~overBit,
                           (empty | squareBit[from]) & ~toBit)) {
      if (valuationMayOverflow<SIDE>()) return false;
      keepMaximumCaptures();
      return true;
    }
  }
  const int16_t base = static_cast<int16_t>(cply);
  int16_t best = 0;
  capValue = capValueStack;
  for (uint16_t k = 1; k <= n; ++k) {
    const int16_t from = brd[k];
    const bool kingTaken = board[from + dir[k] / 2] & 1;
    int16_t value = static_cast<int16_t>(base + (kingTaken ? CAPTURE_KING_VALUE + FIRST_CAPTURED_KING_BONUS
                                                           : CAPTURE_MAN_VALUE));
    if (board[from] & 1) value = static_cast<int16_t>(value + CAPTURE_BY_KING_BONUS);
    capValue[k] = value;
    if (value > best) best = value;
  }
  captureValue = base;
  rootPly = cply;
  bestSequenceValue = best;
  cmove = static_cast<uint16_t>(n + 1);
  captureFound = 1;
  compactBest(false, 0);
  return true;
}

// A node inside the tree for SIDE (= color) to move: the bit sets agree with the board here.
template <int16_t SIDE>
void searchTreeNode() {
  const uint16_t p = cply;
  whiteTotal = static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]);
  blackTotal = static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]);
  if (p <= engineParams.bestlineDisplay && p < BEST_LINE_SIZE) bestLine[p][p] = 0;
  if (p >= MAX_PLY) {
    evaluate();         // no deeper ply to search a move on: valued as a leaf
    return;
  }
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
  if (captureFound && !keepBestJumps<SIDE>()) {
    evaluate();         // its captures could not all be valued: a leaf
    return;
  }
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

// What searchTreeNode does at a node past the depth budget whose side has no jump: the
// node is valued as it stands. The move count and capture flag it would set are restored
// by the caller; the rest is left as the node leaves it.
// `taken` is a square whose piece was taken without leaving its hole in SIDE's list
// (0 for none).
template <int16_t SIDE>
void quietLeaf(int16_t taken, const SquareSet* sets) {
  const uint16_t p = cply;
  whiteTotal = static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]);
  blackTotal = static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]);
  if (p <= engineParams.bestlineDisplay && p < BEST_LINE_SIZE) bestLine[p][p] = 0;
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  for (int16_t i = static_cast<int16_t>(list.count - 1); i >= 0; --i) {
    const int16_t sq = list.squares[i];
    if (sq != 0 && sq != taken) {
      pieceIndex = i;
      break;
    }
  }
  evaluateSets(sets);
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
// as they are. What the full make and unmake would leave changed is set here.
template <int16_t SIDE>
[[gnu::always_inline]] inline void valueQuietReply(const NodeFrame& f, const TriedMove& m) {
  constexpr Side OTHER = opponent(SIDE);
  PieceList& own = SIDE == WHITE ? whiteList : blackList;
  own.kinds[m.index] = m.moving;
  listSlot[m.to] = m.index;
  if (f.capture) listCheckTag = 0;
  if (m.mayContinue) pieceIndex = m.index;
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
  quietLeaf<OTHER>(m.taken ? m.over : 0, sets);
  cply = f.p;
  positionalSum = f.sum;
  if (m.crowned || m.taken) {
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
// then taken (7).
template <int16_t SIDE>
void searchTreeMoves(uint16_t picks) {
  const NodeFrame f = takeFrame<SIDE>();
  LoopWindow w{SIDE == BLACK ? OPEN_WINDOW : static_cast<int16_t>(-OPEN_WINDOW), alpha, beta};
  bestFrom[f.p] = 0;
  bestDir[f.p] = 0;
  bestValue[f.p] = w.best;
  for (uint16_t k = 1; k <= f.count; ++k) {
    cmove = k;
    if (k <= picks) pickNextMove();
    TriedMove m;
    workOutMove<SIDE>(f, k, m);
    m.leaf = isQuietLeaf<SIDE>(f, m);
    if (m.leaf) {
      valueQuietReply<SIDE>(f, m);
    } else {
      makeOnPosition<SIDE>(m);
      searchReply<SIDE>(f, m);
      restoreNode<SIDE>(f, m, k, w);
      unmakeOnPosition<SIDE>(f, m);
    }
    if (abortState != AbortState::NONE) return;
    if (takeValue<SIDE>(f, m, k, w)) return;
    if (f.p == 1 && rootMoveChecks()) return;
  }
  nodeValue = w.best;
  if (storeAllowed()) storePosition();
}

}  // namespace

bool keepBestJumpsFor(int16_t side) {
  return side == WHITE ? keepBestJumps<WHITE>() : keepBestJumps<BLACK>();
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
