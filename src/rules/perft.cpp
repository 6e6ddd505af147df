// The turn tree on a position, its piece lists and a move stack. Moves are made and
// unmade in place like the search does: a captured piece leaves a hole in its list.
#include "rules/perft.h"

#include "rules/make_move.h"
#include "rules/moves.h"
#include "rules/perft_bits.h"

namespace {

struct TurnWalk {
  TurnVisitor visit;
  void* context;
  int16_t squares[TURN_SQUARES_MAX];
  int16_t count;
};

// One walk of the tree on a position, its geometry and a move stack.
struct ListWalk {
  Position& position;
  const Geometry& geometry;
  MoveStack& moveStack;
  bool stackFull = false;

  // The move k of the current list for color.
  template <bool LISTS = true>
  void makeListed(uint16_t k, int16_t jump, MoveUndo& u) {
    makeMove<LISTS>(position, geometry, position.color, moveStack.moves[k].from, moveStack.moves[k].offset, moveStack.moves[k].index, jump != 0, u);
  }

  // The jumps the piece that has just jumped may make next, in the window already opened
  // above its list. A man crowned by the jump stops there.
  bool listContinuation(const MoveUndo& p) {
    if (p.crowned) return false;
    moveStack.captureFound = 1;
    moveStack.moveCount = 0;
    moveStack.pieceIndex = p.index;
    generatePieceMoves(position, geometry, moveStack, position.color, p.to);
    if (moveStack.moveCount == 0) return false;
    keepMaximumCaptures(position, geometry, moveStack);
    return true;
  }

  bool windowFits(uint16_t n) {
    if (moveStack.moveListBase() + n < MOVE_STACK_SIZE) return true;
    stackFull = true;
    return false;
  }

  // The last turn of a count: each complete sequence is one leaf.
  int64_t countLastList() {
    const uint16_t n = moveStack.moveCount;
    const int16_t jump = moveStack.captureFound;
    if (!jump) return n;
    if (!windowFits(n)) return 0;
    int64_t total = 0;
    for (uint16_t k = 1; k <= n; ++k) {
      MoveUndo p{};
      makeListed<false>(k, jump, p);
      moveStack.openMoveList(n);
      total += listContinuation(p) ? countLastList() : 1;
      moveStack.closeMoveList(n);
      unmakeMove<false>(position, position.color, jump != 0, p);
    }
    moveStack.moveCount = n;
    moveStack.captureFound = jump;
    return total;
  }

  // The current list's moves for color; a capture continues at the same depth.
  int64_t countList(int16_t depth) {
    if (depth == 1) return countLastList();
    const uint16_t n = moveStack.moveCount;
    const int16_t jump = moveStack.captureFound;
    if (!windowFits(n)) return 0;
    int64_t total = 0;
    for (uint16_t k = 1; k <= n; ++k) {
      MoveUndo p{};
      makeListed(k, jump, p);
      moveStack.openMoveList(n);
      if (jump && listContinuation(p)) {
        total += countList(depth);
      } else {
        position.color = opponent(position.color);
        total += countTurns(static_cast<int16_t>(depth - 1));
        position.color = opponent(position.color);
      }
      moveStack.closeMoveList(n);
      unmakeMove(position, position.color, jump != 0, p);
    }
    moveStack.moveCount = n;
    moveStack.captureFound = jump;
    return total;
  }

  int64_t countTurns(int16_t depth) {
    if (depth == 1) {
      int16_t plain = countPlainMovesOrListCaptures(position, geometry, moveStack, position.color);   // plain moves are one turn each
      if (plain >= 0) return plain;
      keepMaximumCaptures(position, geometry, moveStack);
      return countLastList();
    }
    moveStack.captureFound = 0;
    generateMoves(position, geometry, moveStack, position.color);
    if (moveStack.captureFound) keepMaximumCaptures(position, geometry, moveStack);
    return countList(depth);
  }


  void walkList(TurnWalk& walk) {
    const uint16_t n = moveStack.moveCount;
    const int16_t jump = moveStack.captureFound;
    if (!windowFits(n) || walk.count + 2 > TURN_SQUARES_MAX) return;
    for (uint16_t k = 1; k <= n; ++k) {
      MoveUndo p{};
      makeListed(k, jump, p);
      int16_t start = walk.count;
      if (walk.count == 0) walk.squares[walk.count++] = p.from;
      walk.squares[walk.count++] = p.to;
      moveStack.openMoveList(n);
      if (jump && listContinuation(p)) walkList(walk);
      else walk.visit(walk.squares, walk.count, jump, walk.context);
      moveStack.closeMoveList(n);
      walk.count = start;
      unmakeMove(position, position.color, jump != 0, p);
    }
    moveStack.moveCount = n;
    moveStack.captureFound = jump;
  }

  void beginTree() {
    moveStack.rewind();
    buildPieceLists(position, geometry);
    stackFull = false;
  }
};

}  // namespace

int64_t perft(Position& position, Geometry& geometry, MoveStack& moveStack, int16_t depth) {
  const int64_t leaves = perftByBits(position, geometry, depth);
  return leaves >= 0 ? leaves : perftByLists(position, geometry, moveStack, depth);
}

int64_t perftByLists(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t depth) {
  if (depth <= 0) return 1;
  ListWalk tree{position, geometry, moveStack};
  tree.beginTree();
  const Side side = position.color;
  int64_t leaves = tree.countTurns(depth);
  position.color = side;
  return tree.stackFull ? -1 : leaves;
}

void forEachTurn(Position& position, const Geometry& geometry, MoveStack& moveStack, TurnVisitor visit,
                 void* context) {
  ListWalk tree{position, geometry, moveStack};
  tree.beginTree();
  const Side side = position.color;
  TurnWalk walk{visit, context, {}, 0};
  listLegalMoves(position, geometry, moveStack);
  tree.walkList(walk);
  position.color = side;
}
