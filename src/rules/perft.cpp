// The turn tree on the shared board, piece lists and move stack. Moves are made and
// unmade in place like the search does: a captured piece leaves a hole in its list.
#include "rules/perft.h"

#include "rules/moves.h"
#include "rules/perft_bits.h"

namespace {

bool stackFull;

struct Played {
  int16_t from;
  int16_t to;
  int16_t over;
  int16_t mover;
  int16_t captured;
  int16_t capturedPos;
  int16_t index;
  bool crowned;
};

inline PieceList& listOf(int16_t side) { return side == WHITE ? whiteList : blackList; }

// LISTS false: the board alone, for the last turn of a count, after which nothing reads
// the piece lists.
template <bool LISTS = true>
inline void makeMove(uint16_t k, int16_t jump, Played& p) {
  p.from = brd[k];
  int16_t offset = dir[k];
  p.to = static_cast<int16_t>(p.from + offset);
  p.index = inx[k];
  p.mover = board[p.from];
  board[p.from] = EMPTY;
  if (LISTS) listOf(color).squares[p.index] = p.to;
  p.crowned = promotionRow[p.to] && (p.mover & 1) == 0;
  board[p.to] = p.crowned ? static_cast<int16_t>(p.mover | 1) : p.mover;
  if (!jump) return;
  p.over = static_cast<int16_t>(p.from + offset / 2);
  p.captured = board[p.over];
  board[p.over] = EMPTY;
  if (!LISTS) return;
  listCheckTag = 0;
  p.capturedPos = color == WHITE ? listPosBlack(p.over, p.captured) : listPosWhite(p.over, p.captured);
  listOf(static_cast<int16_t>(6 - color)).squares[p.capturedPos] = 0;
}

template <bool LISTS = true>
inline void unmakeMove(int16_t jump, const Played& p) {
  board[p.to] = EMPTY;
  board[p.from] = p.mover;
  if (LISTS) listOf(color).squares[p.index] = p.from;
  if (!jump) return;
  board[p.over] = p.captured;
  if (LISTS) listOf(static_cast<int16_t>(6 - color)).squares[p.capturedPos] = p.over;
}

// The jumps the piece that has just jumped may make next, in the window already opened
// above its list. A man crowned by the jump stops there.
inline bool listContinuation(const Played& p) {
  if (p.crowned) return false;
  captureFound = 1;
  moveCount = 0;
  pieceIndex = p.index;
  generatePieceMoves(color, p.to);
  if (moveCount == 0) return false;
  keepMaximumCaptures();
  return true;
}

inline bool windowFits(uint16_t n) {
  if (moveListBase() + n < MOVE_STACK_SIZE) return true;
  stackFull = true;
  return false;
}

int64_t countTurns(int16_t depth);

// The last turn of a count: each complete sequence is one leaf.
int64_t countLastList() {
  const uint16_t n = moveCount;
  const int16_t jump = captureFound;
  if (!jump) return n;
  if (!windowFits(n)) return 0;
  int64_t total = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    Played p{};
    makeMove<false>(k, jump, p);
    openMoveList(n);
    total += listContinuation(p) ? countLastList() : 1;
    closeMoveList(n);
    unmakeMove<false>(jump, p);
  }
  moveCount = n;
  captureFound = jump;
  return total;
}

// The current list's moves for color; a capture continues at the same depth.
int64_t countList(int16_t depth) {
  if (depth == 1) return countLastList();
  const uint16_t n = moveCount;
  const int16_t jump = captureFound;
  if (!windowFits(n)) return 0;
  int64_t total = 0;
  for (uint16_t k = 1; k <= n; ++k) {
    Played p{};
    makeMove(k, jump, p);
    openMoveList(n);
    if (jump && listContinuation(p)) {
      total += countList(depth);
    } else {
      color = static_cast<int16_t>(6 - color);
      total += countTurns(static_cast<int16_t>(depth - 1));
      color = static_cast<int16_t>(6 - color);
    }
    closeMoveList(n);
    unmakeMove(jump, p);
  }
  moveCount = n;
  captureFound = jump;
  return total;
}

int64_t countTurns(int16_t depth) {
  if (depth == 1) {
    int16_t plain = countPlainMovesOrListCaptures(color);   // plain moves are one turn each
    if (plain >= 0) return plain;
    keepMaximumCaptures();
    return countLastList();
  }
  captureFound = 0;
  generateMoves(color);
  if (captureFound) keepMaximumCaptures();
  return countList(depth);
}

struct TurnWalk {
  TurnVisitor visit;
  void* context;
  int16_t squares[TURN_SQUARES_MAX];
  int16_t count;
};

void walkList(TurnWalk& walk) {
  const uint16_t n = moveCount;
  const int16_t jump = captureFound;
  if (!windowFits(n) || walk.count + 2 > TURN_SQUARES_MAX) return;
  for (uint16_t k = 1; k <= n; ++k) {
    Played p{};
    makeMove(k, jump, p);
    int16_t start = walk.count;
    if (walk.count == 0) walk.squares[walk.count++] = p.from;
    walk.squares[walk.count++] = p.to;
    openMoveList(n);
    if (jump && listContinuation(p)) walkList(walk);
    else walk.visit(walk.squares, walk.count, jump, walk.context);
    closeMoveList(n);
    walk.count = start;
    unmakeMove(jump, p);
  }
  moveCount = n;
  captureFound = jump;
}

void beginTree() {
  resetMoveStack();
  buildPieceLists();
  stackFull = false;
}

}  // namespace

int64_t perft(int16_t depth) {
  const int64_t leaves = perftByBits(depth);
  return leaves >= 0 ? leaves : perftByLists(depth);
}

int64_t perftByLists(int16_t depth) {
  if (depth <= 0) return 1;
  beginTree();
  const int16_t side = color;
  int64_t leaves = countTurns(depth);
  color = side;
  return stackFull ? -1 : leaves;
}

void forEachTurn(TurnVisitor visit, void* context) {
  beginTree();
  const int16_t side = color;
  TurnWalk walk{visit, context, {}, 0};
  captureFound = 0;
  generateMoves(color);
  if (captureFound) keepMaximumCaptures();
  walkList(walk);
  color = side;
}
