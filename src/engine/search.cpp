// The alpha-beta search. It works in place on the one board, the shared move stack and
// the two piece lists, making and unmaking moves as it goes; a multi-jump is searched one
// jump per ply, the same side moving again at the next ply.
#include "engine/search.h"
#include <utility>
#include "display/text.h"
#include "engine/evaluate.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "engine/random.h"
#include "engine/transtable.h"
#include "game/switches.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/board.h"
#include "rules/moves.h"

int16_t iqUsed;
int16_t alpha = -OPEN_WINDOW;
int16_t beta = OPEN_WINDOW;
int16_t shallowSearch;
int16_t fullWidthPly = 1;
int16_t firstMoveExtension;

int16_t bestValue[MAX_PLY + 1];
int16_t bestFrom[MAX_PLY + 1];
int16_t bestDir[MAX_PLY + 1];
uint16_t bestLine[BEST_LINE_SIZE][BEST_LINE_SIZE];

int32_t budgetTicks;
int32_t hardLimitTicks;
int32_t thinkStart;
int16_t stopIq;
int16_t timeUp;
int16_t abortState;
int16_t pollCount;

namespace {

constexpr int16_t KEY_CTRL_B = 2;
constexpr int16_t KEY_CTRL_F = 6;
constexpr int16_t KEY_ESC = 27;

inline int16_t opponentOf(int16_t side) { return static_cast<int16_t>(6 - side); }

// The list position of the piece of the opponent of SIDE taken on square c: the kept slot
// when the list agrees, else the checked look-up, which reports a list that lost it.
template <int16_t SIDE>
inline int16_t capturedPosition(const PieceList& other, int16_t c, int16_t taken) {
  listCheckTag = 0;
  const int16_t pos = listSlot[c];
  if (pos >= kindStart[taken] && pos < other.count && other.squares[pos] == c) return pos;
  return SIDE == WHITE ? listPosBlack(c, taken) : listPosWhite(c, taken);
}

inline const int16_t* pieceTable(int16_t code) {
  switch (code) {
    case WHITE_MAN: return whiteManTable;
    case WHITE_KING: return whiteKingTable;
    case BLACK_MAN: return blackManTable;
    default: return blackKingTable;
  }
}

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

[[noreturn]] void plyOverflow() {
  putString("Ply overflow!");
  consistencyStop("Ply overflow!");
}

[[noreturn]] void scanFailure() {
  putString("Scan:");
  dumpPieceLists();
  consistencyStop("Scan:");
}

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
  return iqUsed + probeMargin < engineParams.iqLevel && !shallowSearch && beta - alpha > 0;
}

// The clock against the hard limit, and one key every 101 nodes.
void checkTimeAndKeys() {
  if (ticksSince(thinkStart) > hardLimitTicks) {
    engineParams.iqLevel = stopIq;
    timeUp = 1;
  }
  if (++pollCount <= 100) return;
  pollCount = 0;
  const int16_t key = pollKeySearch();
  if (key == KEY_CTRL_B) {
    bestLineOn = static_cast<int16_t>(1 - bestLineOn);
  } else if (key == KEY_ESC || key == KEY_CTRL_F) {
    engineParams.iqLevel = stopIq;
    timeUp = 1;
    abortState = 2;
    if (key == KEY_ESC) {
      bestFrom[1] = -1;
      abortState = 1;
    }
  } else if (key == KEY_EXTENDED) {
    pollKeySearch();   // an extended key's scan code is dropped with it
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
    const int16_t v = winFor(opponentOf(color), p);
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
  if (3 * iqUsed > 2 * engineParams.iqLevel) {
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
  constexpr int16_t OTHER = 6 - SIDE;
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
  constexpr int16_t OTHER = 6 - SIDE;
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
  } else if (iqUsed > engineParams.iqLevel && p > 1) {
    // Past the depth budget only captures are searched.
    if (!occupancyUsable) generateCaptures(SIDE);
    else if (!listJumpsOf<SIDE>()) generateCapturesKnown(SIDE, false);
    if (moveCount == 0) {
      evaluate();
      return;
    }
  } else {
    if (engineParams.iqLevel - probeMargin > iqUsed && probePosition()) {
      bestFrom[p] = 0;   // the killer of this ply is forgotten
      bestDir[p] = 0;
      return;
    }
    if (hardLimitTicks != 0) checkTimeAndKeys();
    captureFound = 0;
    if (!occupancyUsable) generateMoves(SIDE);
    else if (!listJumpsOf<SIDE>()) listPlainMovesOf<SIDE>();
  }
  if (captureFound && !keepBestJumps<SIDE>()) {
    evaluate();         // its captures could not all be valued: a leaf
    return;
  }
  if (terminalValue(p)) return;
  if (engineParams.endGameDatabase && !captureFound && 2 * iqUsed > engineParams.iqLevel &&
      loneEndingValue()) {
    return;
  }
  iqUsed = static_cast<int16_t>(iqUsed + plyCost(moveCount));
  // Every generated move scores 0, so only a killer, scored toward the side, needs picking.
  uint16_t picks = 0;
  if (engineParams.killerMode && moveCount > 2 && bestFrom[p] != 0 && promoteKillerOf<SIDE>(p)) picks = 1;
  if (p == 1) {
    fullWidthPly = 1;
    if (budgetTicks != 0 && moveCount > 1) {
      deepenRoot();
      return;
    }
  }
  if (engineParams.shortLookAhead + iqUsed < engineParams.iqLevel && !shallowSearch && moveCount > 1) {
    // A half-depth look-ahead with the window open orders the moves for the real search.
    const int16_t keptAlpha = alpha;
    const int16_t keptBeta = beta;
    const int16_t keptIq = engineParams.iqLevel;
    alpha = -OPEN_WINDOW;
    beta = OPEN_WINDOW;
    shallowSearch = 1;
    engineParams.iqLevel = static_cast<int16_t>(engineParams.iqLevel >> 1);
    fullWidthPly = static_cast<int16_t>(p);
    firstMoveExtension = 0;
    searchTreeMoves<SIDE>(picks);
    engineParams.iqLevel = keptIq;
    if (abortState != 0) return;
    alpha = keptAlpha;
    beta = keptBeta;
    shallowSearch = 0;
    fullWidthPly = 1;
    firstMoveExtension = 1;
    searchTreeMoves<SIDE>(picksNeeded(SIDE == BLACK));
    return;
  }
  firstMoveExtension = 0;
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

// The move loop of the node for SIDE to move. What every move must restore is held here,
// taken as the loop begins: each unmake leaves the node's state as it found it.
template <int16_t SIDE>
void searchTreeMoves(uint16_t picks) {
  constexpr int16_t OTHER = 6 - SIDE;
  constexpr bool black = SIDE == BLACK;
  PieceList& own = SIDE == WHITE ? whiteList : blackList;
  PieceList& other = SIDE == WHITE ? blackList : whiteList;
  const int16_t* const manSquares = SIDE == WHITE ? whiteManTable : blackManTable;
  const int16_t* const kingSquares = SIDE == WHITE ? whiteKingTable : blackKingTable;
  const uint16_t p = cply;
  const uint16_t count = moveCount;
  const int16_t nodeIq = iqUsed;
  const int16_t nodeSum = positionalSum;
  const int16_t nodeCapture = captureFound;
  const int16_t counts[4] = {pieceCount[2], pieceCount[3], pieceCount[4], pieceCount[5]};
  const SquareSet nodeEmpty = occupancy[EMPTY];
  const SquareSet nodeOwnMen = occupancy[SIDE];
  const SquareSet nodeOwnKings = occupancy[SIDE + 1];
  const SquareSet nodeTheirMen = occupancy[OTHER];
  const SquareSet nodeTheirKings = occupancy[OTHER + 1];
  int16_t best = black ? OPEN_WINDOW : -OPEN_WINDOW;
  bestFrom[p] = 0;
  bestDir[p] = 0;
  bestValue[p] = best;
  int16_t low = alpha;
  int16_t high = beta;
  // The window a reply's list would open: the stack is restored after every move.
  const bool roomForList = moveListBase() + count < MOVE_STACK_SIZE;
  const bool leavesPossible = occupancyUsable && roomForList && p < MAX_PLY;
  for (uint16_t k = 1; k <= count; ++k) {
    cmove = k;
    if (k <= picks) pickNextMove();
    // Make the move.
    const int16_t from = brd[k];
    const int16_t d = dir[k];
    const int16_t to = static_cast<int16_t>(from + d);
    const int16_t index = inx[k];
    xbrd = from;
    xindex = index;
    const int16_t moving = board[from];
    if (own.squares[index] != from) {
      board[from] = EMPTY;
      scanFailure();
    }
    int16_t iq = nodeIq;
    if (firstMoveExtension) --iq;
    firstMoveExtension = 0;
    int sum = nodeSum;
    if (p == 1) {
      if (engineParams.variedPlayMode) sum += drawRandom() % 4;
      // Later root moves are searched less deep.
      if (engineParams.deepScanPrefMoves && engineParams.shortLookAhead < engineParams.iqLevel &&
          !shallowSearch) {
        iq = static_cast<int16_t>(iq + k / 2);
      }
    }
    const int16_t* table = (moving & 1) ? kingSquares : manSquares;
    sum += SIDE == WHITE ? table[to] - table[from] : table[from] - table[to];
    int16_t piece = moving;
    bool crowned = false;
    if (promotionRow[to] && !(moving & 1)) {
      --pieceCount[moving];
      ++pieceCount[moving + 1];
      piece = static_cast<int16_t>(moving | 1);
      crowned = true;
    }
    // The sets after the move, in locals: a quiet leaf is valued on them alone.
    const SquareSet fromBit = squareBit[from];
    const SquareSet toBit = squareBit[to];
    SquareSet empty = nodeEmpty ^ fromBit ^ toBit;
    SquareSet ownMen = nodeOwnMen;
    SquareSet ownKings = nodeOwnKings;
    if (moving & 1) ownKings ^= fromBit | toBit;
    else if (crowned) ownMen ^= fromBit, ownKings ^= toBit;
    else ownMen ^= fromBit | toBit;
    SquareSet theirMen = nodeTheirMen;
    SquareSet theirKings = nodeTheirKings;
    int16_t taken = 0;
    const int16_t over = static_cast<int16_t>(from + d / 2);
    if (nodeCapture) {
      taken = board[over];
      --pieceCount[taken];
      const SquareSet overBit = squareBit[over];
      empty ^= overBit;
      if (taken & 1) theirKings ^= overBit;
      else theirMen ^= overBit;
      const int16_t lost = pieceTable(taken)[over];
      sum += SIDE == WHITE ? lost : -lost;
    }
    // A man crowned by a jump ends the capture; otherwise the same piece jumps on if it can.
    const bool mayContinue = nodeCapture && !crowned && roomForList;
    const bool leaf = leavesPossible && iq > engineParams.iqLevel &&
        !(mayContinue && pieceJumpsOn<SIDE>(piece & 1, toBit, theirMen, theirMen | theirKings, empty)) &&
        !canJumpOn<OTHER>(theirMen, theirKings, ownMen, ownMen | ownKings, empty);
    if (leaf) {
      // The reply is a quiet leaf: valued from the bit sets, with the board and the lists
      // left as they are. What the full make and unmake would leave changed is set here.
      own.kinds[index] = moving;
      listSlot[to] = index;
      if (nodeCapture) listCheckTag = 0;
      if (mayContinue) pieceIndex = index;
      captureContinues = 0;
      positionalSum = static_cast<int16_t>(sum);
      cply = static_cast<uint16_t>(p + 1);
      SquareSet sets[6];
      sets[EMPTY] = empty;
      sets[1] = 0;
      sets[SIDE] = ownMen;
      sets[SIDE + 1] = ownKings;
      sets[OTHER] = theirMen;
      sets[OTHER + 1] = theirKings;
      quietLeaf<OTHER>(taken ? over : 0, sets);
      cply = p;
      positionalSum = nodeSum;
      if (crowned || taken) {
        for (int i = 0; i < 4; ++i) pieceCount[i + 2] = counts[i];
      }
    } else {
      occupancy[EMPTY] = empty;
      occupancy[SIDE] = ownMen;
      occupancy[SIDE + 1] = ownKings;
      occupancy[OTHER] = theirMen;
      occupancy[OTHER + 1] = theirKings;
      board[from] = EMPTY;
      own.squares[index] = to;
      listSlot[to] = index;
      board[to] = piece;
      int16_t takenPos = -1;
      if (taken) {
        board[over] = EMPTY;
        takenPos = capturedPosition<SIDE>(other, over, taken);
        other.squares[takenPos] = 0;   // a hole that every reader of the list skips
      }
      positionalSum = static_cast<int16_t>(sum);
      iqUsed = iq;
      openMoveList(count);
      captureContinues = 0;
      bool again = false;
      if (mayContinue) {
        moveCount = 0;
        pieceIndex = index;
        // captureFound is 1: its jumps only; the bit sets tell first whether there are any.
        if (!occupancyUsable || pieceCanJump<SIDE>(piece, to)) generatePieceMoves(SIDE, to);
        again = moveCount != 0;
        captureContinues = again;
      }
      color = again ? SIDE : OTHER;
      if (++cply > MAX_PLY) plyOverflow();
      if (again) searchTreeNode<SIDE>();
      else searchTreeNode<OTHER>();
      --cply;
      // Unmake it.
      iqUsed = nodeIq;
      color = SIDE;
      cmove = k;
      moveCount = count;
      positionalSum = nodeSum;
      captureFound = nodeCapture;
      for (int i = 0; i < 4; ++i) pieceCount[i + 2] = counts[i];
      alpha = low;
      beta = high;
      closeMoveList(count);
      xbrd = from;
      xindex = index;
      occupancy[EMPTY] = nodeEmpty;
      occupancy[SIDE] = nodeOwnMen;
      occupancy[SIDE + 1] = nodeOwnKings;
      occupancy[OTHER] = nodeTheirMen;
      occupancy[OTHER + 1] = nodeTheirKings;
      board[to] = EMPTY;
      board[from] = moving;
      own.squares[index] = from;
      own.kinds[index] = moving;
      listSlot[from] = index;
      if (taken) {
        board[over] = taken;
        other.squares[takenPos] = over;
        listSlot[over] = takenPos;
      }
    }
    if (abortState != 0) return;
    const int16_t v = nodeValue;
    score[k] = v;
    if (black ? v < best : v > best) {
      if (!timeUp) {
        best = v;
        bestValue[p] = v;
        bestFrom[p] = from;
        bestDir[p] = d;
        if (leaf) updateBestLineAfterLeaf(p, to);
        else updateBestLine(p, to);
      }
      if (p > fullWidthPly && (black ? v <= low : v >= high)) {
        if (storeAllowed()) storePosition();
        return;
      }
    }
    if (black) {
      if (v < high) beta = high = v;
    } else if (v > low) {
      alpha = low = v;
    }
    if (p == 1 && rootMoveChecks()) return;
  }
  nodeValue = best;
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
