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

// What a node and its current move must restore after the child returns.
struct PlySave {
  // Saved by the node before its move loop.
  int16_t color;
  uint16_t moveCount;
  int16_t iqUsed;
  int16_t positionalSum;
  int16_t captureFound;
  int16_t pieceCount[4];   // cell codes 2 to 5
  // Saved by the move loop for each move.
  int16_t moving;          // the moving piece's code before any crowning
  int16_t captured;        // 0 when the move captures nothing
  int16_t capturedPos;     // the captured piece's list position, -1 for none
  uint16_t cmove;
  int16_t alpha;
  int16_t beta;
};

PlySave plySave[MAX_PLY + 1];

constexpr int16_t KEY_CTRL_B = 2;
constexpr int16_t KEY_CTRL_F = 6;
constexpr int16_t KEY_ESC = 27;

inline int16_t opponentOf(int16_t side) { return static_cast<int16_t>(6 - side); }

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

inline int16_t saturate(int v) {
  if (v > OPEN_WINDOW) return OPEN_WINDOW;
  if (v < -OPEN_WINDOW) return -OPEN_WINDOW;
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

void saveNode(uint16_t p) {
  PlySave& s = plySave[p];
  s.color = color;
  s.moveCount = moveCount;
  s.iqUsed = iqUsed;
  s.positionalSum = positionalSum;
  s.captureFound = captureFound;
  for (int i = 0; i < 4; ++i) s.pieceCount[i] = pieceCount[i + 2];
}

void makeMove(uint16_t p) {
  PlySave& s = plySave[p];
  const uint16_t k = cmove;
  xbrd = brd[k];
  const int16_t d = dir[k];
  const int16_t to = static_cast<int16_t>(xbrd + d);
  xindex = inx[k];
  const int16_t moving = board[xbrd];
  s.moving = moving;
  board[xbrd] = EMPTY;
  PieceList& own = color == WHITE ? whiteList : blackList;
  PieceList& other = color == WHITE ? blackList : whiteList;
  if (own.squares[xindex] != xbrd) scanFailure();
  if (firstMoveExtension) --iqUsed;
  firstMoveExtension = 0;
  if (p == 1) {
    if (engineParams.variedPlayMode) positionalSum = static_cast<int16_t>(positionalSum + drawRandom() % 4);
    // Later root moves are searched less deep.
    if (engineParams.deepScanPrefMoves && engineParams.shortLookAhead < engineParams.iqLevel &&
        !shallowSearch) {
      iqUsed = static_cast<int16_t>(iqUsed + k / 2);
    }
  }
  own.squares[xindex] = to;
  const int16_t* table = pieceTable(moving);
  const int16_t gain = static_cast<int16_t>(table[to] - table[xbrd]);
  positionalSum = static_cast<int16_t>(color == WHITE ? positionalSum + gain : positionalSum - gain);
  int16_t piece = moving;
  bool crowned = false;
  if (promotionRow[to] && !(moving & 1)) {
    --pieceCount[moving];
    ++pieceCount[moving + 1];
    piece = static_cast<int16_t>(moving | 1);
    crowned = true;
  }
  board[to] = piece;
  toggleSquare(moving, xbrd);
  toggleSquare(piece, to);
  if (captureFound) {
    const int16_t c = static_cast<int16_t>(xbrd + d / 2);
    const int16_t taken = board[c];
    s.captured = taken;
    --pieceCount[taken];
    board[c] = EMPTY;
    toggleSquare(taken, c);
    listCheckTag = 0;
    const int16_t pos = color == WHITE ? listPosBlack(c, taken) : listPosWhite(c, taken);
    other.squares[pos] = 0;   // a hole that every reader of the list skips
    s.capturedPos = pos;
    const int16_t lost = pieceTable(taken)[c];
    positionalSum = static_cast<int16_t>(color == WHITE ? positionalSum + lost : positionalSum - lost);
  } else {
    s.captured = 0;
    s.capturedPos = -1;
  }
  s.cmove = k;
  s.alpha = alpha;
  s.beta = beta;
  openMoveList(moveCount);
  // A man crowned by a jump ends the capture; otherwise the same piece jumps on if it can.
  captureContinues = 0;
  if (captureFound && !crowned && moveListBase() < MOVE_STACK_SIZE) {
    moveCount = 0;
    pieceIndex = xindex;
    generatePieceMoves(color, to);   // captureFound is 1: its jumps only
    if (moveCount != 0) {
      captureContinues = 1;
      return;
    }
  }
  color = opponentOf(color);
}

void unmakeMove(uint16_t p) {
  const PlySave& s = plySave[p];
  iqUsed = s.iqUsed;
  color = s.color;
  cmove = s.cmove;
  moveCount = s.moveCount;
  positionalSum = s.positionalSum;
  captureFound = s.captureFound;
  for (int i = 0; i < 4; ++i) pieceCount[i + 2] = s.pieceCount[i];
  alpha = s.alpha;
  beta = s.beta;
  closeMoveList(moveCount);
  xbrd = brd[cmove];
  const int16_t d = dir[cmove];
  xindex = inx[cmove];
  toggleSquare(board[xbrd + d], static_cast<int16_t>(xbrd + d));
  toggleSquare(s.moving, xbrd);
  board[xbrd + d] = EMPTY;
  board[xbrd] = s.moving;
  PieceList& own = color == WHITE ? whiteList : blackList;
  own.squares[xindex] = xbrd;
  own.kinds[xindex] = s.moving;
  if (s.captured) {
    const int16_t c = static_cast<int16_t>(xbrd + d / 2);
    board[c] = s.captured;
    toggleSquare(s.captured, c);
    PieceList& other = color == WHITE ? blackList : whiteList;
    other.squares[s.capturedPos] = c;
  }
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

inline bool storeAllowed() {
  return iqUsed + probeMargin < engineParams.iqLevel && !shallowSearch && beta - alpha > 0;
}

// The clock against the hard limit, and one key every 101 nodes.
void checkTimeAndKeys() {
  if (readTicks() - thinkStart > hardLimitTicks) {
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

static void searchTreeMoves();

// A node inside the tree: the bit sets agree with the board here.
static void searchTreeNode() {
  const uint16_t p = cply;
  whiteTotal = static_cast<int16_t>(pieceCount[WHITE_MAN] + pieceCount[WHITE_KING]);
  blackTotal = static_cast<int16_t>(pieceCount[BLACK_MAN] + pieceCount[BLACK_KING]);
  if (p <= engineParams.bestlineDisplay && p < BEST_LINE_SIZE) bestLine[p][p] = 0;
  if (captureContinues) {
    captureFound = 1;   // the continuation jumps are already listed
  } else if (moveListBase() >= MOVE_STACK_SIZE) {
    evaluate();         // no room for another list: valued as a leaf
    return;
  } else if (iqUsed > engineParams.iqLevel && p > 1) {
    // Past the depth budget only captures are searched.
    if (!occupancyUsable) generateCaptures(color);
    else if (!listJumps(color)) generateCapturesKnown(color, false);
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
    if (!occupancyUsable) generateMoves(color);
    else if (!listJumps(color)) generateMovesKnown(color, false);
  }
  if (captureFound) keepMaximumCaptures();
  if (terminalValue(p)) return;
  if (engineParams.endGameDatabase && !captureFound && 2 * iqUsed > engineParams.iqLevel &&
      loneEndingValue()) {
    return;
  }
  iqUsed = static_cast<int16_t>(iqUsed + plyCost(moveCount));
  if (engineParams.killerMode && moveCount > 2 && bestFrom[p] != 0) promoteKiller();
  saveNode(p);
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
    searchTreeMoves();
    engineParams.iqLevel = keptIq;
    if (abortState != 0) return;
    alpha = keptAlpha;
    beta = keptBeta;
    shallowSearch = 0;
    fullWidthPly = 1;
    firstMoveExtension = 1;
    searchTreeMoves();
    return;
  }
  firstMoveExtension = 0;
  searchTreeMoves();
}

static void searchTreeMoves() {
  const uint16_t p = cply;
  const bool black = color == BLACK;
  bestFrom[p] = 0;
  bestDir[p] = 0;
  bestValue[p] = black ? OPEN_WINDOW : -OPEN_WINDOW;
  // The scores of the moves not yet searched do not change during the loop, so once they
  // are all equal the picking would keep the list order: it can stop there. Generated
  // lists carry zeros and at most a killer, which the first pick brings forward; a lone
  // score on the wrong side of zero would instead sink to the end, so it needs them all.
  uint16_t picks = moveCount;
  uint16_t marked = 0;
  int16_t lone = 0;
  for (uint16_t i = 1; i <= moveCount && marked < 2; ++i) {
    if (score[i] != 0) {
      ++marked;
      lone = score[i];
    }
  }
  if (marked == 0) picks = 0;
  else if (marked == 1 && (black ? lone < 0 : lone > 0)) picks = 1;
  for (uint16_t k = 1; k <= moveCount; ++k) {
    cmove = k;
    if (k <= picks) pickNextMove();
    makeMove(p);
    if (++cply > MAX_PLY) plyOverflow();
    searchTreeNode();
    --cply;
    unmakeMove(p);
    if (abortState != 0) return;
    const int16_t v = nodeValue;
    score[k] = v;
    if (black ? v < bestValue[p] : v > bestValue[p]) {
      if (!timeUp) {
        bestValue[p] = v;
        bestFrom[p] = xbrd;
        bestDir[p] = dir[k];
        updateBestLine(p, static_cast<int16_t>(xbrd + dir[k]));
      }
      if (p > fullWidthPly && (black ? v <= alpha : v >= beta)) {
        if (storeAllowed()) storePosition();
        return;
      }
    }
    if (black) {
      if (v < beta) beta = v;
    } else if (v > alpha) {
      alpha = v;
    }
    if (p == 1 && rootMoveChecks()) return;
  }
  nodeValue = bestValue[p];
  if (storeAllowed()) storePosition();
}

// The entries from outside the tree build the bit sets from the board once.
void searchNode() {
  buildOccupancy();
  searchTreeNode();
}

void searchMoves() {
  buildOccupancy();
  searchTreeMoves();
}
