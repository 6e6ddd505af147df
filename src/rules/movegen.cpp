// Move generation under the Italian rules: men move and capture forward only, a man may
// not capture a king, kings step one square in all four directions, capturing is
// compulsory. Allocation-free: everything is written into the move stack handed in.
#include "rules/moves.h"
#include <cstring>

void MoveStack::reset() {
  std::memset(moveCells, 0, sizeof moveCells);
  std::memset(capValueStack, 0, sizeof capValueStack);
  rewind();
  moveCount = 0;
  captureFound = 0;
  pieceIndex = 0;
  cply = 0;
  cmove = 0;
  xbrd = 0;
  xindex = 0;
  captureValue = 0;
  rootPly = 0;
  bestSequenceValue = 0;
}

void MoveStack::rewind() {
  moves = moveCells;
  capValue = capValueStack;
}

namespace {

// The generation state held in locals while one generator runs, so the stores into the
// list do not force the globals to be reloaded.
struct Generation {
  StackedMove* __restrict moves;
  const int16_t* __restrict cells;   // the board: never written while generating
  uint16_t n;
  int16_t capture;
  int16_t steps[4];   // the side's forward pair first, then the backward pair

  template <bool STORE>
  inline void append(int16_t from, int16_t offset, int16_t index) {
    ++n;
    if constexpr (!STORE) return;
    moves[n] = {from, offset, 0, index};
  }
};

template <Side SIDE>
Generation beginGeneration(const Position& position, const Geometry& geometry, const MoveStack& moveStack) {
  Generation g{moveStack.moves, position.board, moveStack.moveCount, moveStack.captureFound, {}};
  if constexpr (SIDE == WHITE) {
    g.steps[0] = geometry.stepDownLeft; g.steps[1] = geometry.stepDownRight;
    g.steps[2] = geometry.stepUpLeft;   g.steps[3] = geometry.stepUpRight;
  } else {
    g.steps[0] = geometry.stepUpLeft;   g.steps[1] = geometry.stepUpRight;
    g.steps[2] = geometry.stepDownLeft; g.steps[3] = geometry.stepDownRight;
  }
  return g;
}

inline void endGeneration(MoveStack& moveStack, const Generation& g) {
  moveStack.moveCount = g.n;
  moveStack.captureFound = g.capture;
}

// One direction: a plain step unless a jump has been found somewhere, else a jump over a
// piece this one may take onto an empty square. The far cell is read only after the near
// one held an opponent, so the one-cell border is enough.
template <Side SIDE, bool KING, bool STORE>
inline void tryDirection(Generation& g, int16_t from, int16_t step, int16_t index) {
  constexpr Side OPPONENT = opponent(SIDE);
  int16_t near = g.cells[from + step];
  if (near == EMPTY) {
    if (!g.capture) g.append<STORE>(from, step, index);
    return;
  }
  bool mayTake = KING ? (near & OPPONENT) != 0 : near == OPPONENT;
  if (!mayTake || g.cells[from + 2 * step] != EMPTY) return;
  if (!g.capture) {
    g.capture = 1;
    g.n = 0;   // the plain moves listed so far give way to the jump
  }
  g.append<STORE>(from, static_cast<int16_t>(2 * step), index);
}

// A man's two steps without branching on the board in the common case, where neither
// neighbour is a man it could take: the move is written in the next slot and the count
// grows only when the square is empty.
template <Side SIDE, bool STORE>
inline void addManMoves(Generation& g, int16_t from, int16_t index) {
  constexpr Side OPPONENT = opponent(SIDE);
  const int16_t first = g.cells[from + g.steps[0]];
  const int16_t second = g.cells[from + g.steps[1]];
  if (first == OPPONENT || second == OPPONENT) {
    tryDirection<SIDE, false, STORE>(g, from, g.steps[0], index);
    tryDirection<SIDE, false, STORE>(g, from, g.steps[1], index);
    return;
  }
  if (g.capture) return;
  if constexpr (STORE) {
    uint16_t n = g.n;
    g.moves[n + 1] = {from, g.steps[0], 0, index};
    n = static_cast<uint16_t>(n + (first == EMPTY));
    g.moves[n + 1] = {from, g.steps[1], 0, index};
    g.n = static_cast<uint16_t>(n + (second == EMPTY));
  } else {
    g.n = static_cast<uint16_t>(g.n + (first == EMPTY) + (second == EMPTY));
  }
}

template <Side SIDE, bool STORE = true>
inline void addPieceMoves(Generation& g, int16_t from, int16_t index) {
  if (g.cells[from] == SIDE) {
    addManMoves<SIDE, STORE>(g, from, index);
  } else {
    for (int16_t step : g.steps) tryDirection<SIDE, true, STORE>(g, from, step, index);
  }
}

// One step into the next slot, kept only when the square is empty: no branch on the board.
inline void addStepIfEmpty(Generation& g, int16_t from, int16_t step, int16_t index) {
  const uint16_t n = static_cast<uint16_t>(g.n + 1);
  g.moves[n] = {from, step, 0, index};
  g.n = static_cast<uint16_t>(g.n + (g.cells[from + step] == EMPTY));
}

// The plain moves of a side that is known to have no jump, in the order addPieceMoves
// lists them then.
template <Side SIDE>
void generatePlainSide(const Position& position, const Geometry& geometry, MoveStack& moveStack) {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  moveStack.moveCount = 0;
  Generation g = beginGeneration<SIDE>(position, geometry, moveStack);
  int16_t last = moveStack.pieceIndex;
  for (uint16_t i = 0; i < static_cast<uint16_t>(list.count); ++i) {
    const int16_t sq = list.squares[i];
    if (sq == 0) continue;
    last = static_cast<int16_t>(i);
    addStepIfEmpty(g, sq, g.steps[0], last);
    addStepIfEmpty(g, sq, g.steps[1], last);
    if (g.cells[sq] != SIDE) {
      addStepIfEmpty(g, sq, g.steps[2], last);
      addStepIfEmpty(g, sq, g.steps[3], last);
    }
  }
  moveStack.pieceIndex = last;
  endGeneration(moveStack, g);
}

// What generateSide leaves when no piece can jump and only jumps are wanted.
void noCapturesFor(MoveStack& moveStack, const PieceList& list) {
  moveStack.captureFound = 1;
  moveStack.moveCount = 0;
  for (int16_t i = static_cast<int16_t>(list.count - 1); i >= 0; --i) {
    if (list.squares[i] != 0) {
      moveStack.pieceIndex = i;
      return;
    }
  }
}

// The pieces before firstIndex are known to have no jump when captureOnly is set.
template <Side SIDE>
void generateSide(const Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t captureOnly, uint16_t firstIndex = 0) {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  if (captureOnly) moveStack.captureFound = 1;
  moveStack.moveCount = 0;
  Generation g = beginGeneration<SIDE>(position, geometry, moveStack);
  int16_t last = moveStack.pieceIndex;
  for (uint16_t i = firstIndex; i < static_cast<uint16_t>(list.count); ++i) {
    int16_t sq = list.squares[i];
    if (sq == 0) continue;   // captured inside the search
    last = static_cast<int16_t>(i);
    addPieceMoves<SIDE>(g, sq, last);
  }
  moveStack.pieceIndex = last;
  endGeneration(moveStack, g);
}

template <Side SIDE>
void generateOne(const Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t square) {
  Generation g = beginGeneration<SIDE>(position, geometry, moveStack);
  addPieceMoves<SIDE>(g, square, moveStack.pieceIndex);
  endGeneration(moveStack, g);
}

// The same generation without writing the list, for counting leaves. At the first piece
// that can jump it stops, or with LIST_CAPTURES lists the jumps from that piece on.
template <Side SIDE, bool LIST_CAPTURES>
int16_t countSide(const Position& position, const Geometry& geometry, MoveStack& moveStack) {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  Generation g = beginGeneration<SIDE>(position, geometry, moveStack);
  g.n = 0;
  g.capture = 0;
  for (uint16_t i = 0; i < static_cast<uint16_t>(list.count); ++i) {
    int16_t sq = list.squares[i];
    if (sq == 0) continue;
    addPieceMoves<SIDE, false>(g, sq, 0);
    if (!g.capture) continue;
    if (LIST_CAPTURES) generateSide<SIDE>(position, geometry, moveStack, 1, i);
    return -1;
  }
  return static_cast<int16_t>(g.n);
}

}  // namespace

int16_t countPlainMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side) {
  return side == WHITE ? countSide<WHITE, false>(position, geometry, moveStack)
                       : countSide<BLACK, false>(position, geometry, moveStack);
}

int16_t countPlainMovesOrListCaptures(const Position& position, const Geometry& geometry, MoveStack& moveStack,
                                      Side side) {
  return side == WHITE ? countSide<WHITE, true>(position, geometry, moveStack)
                       : countSide<BLACK, true>(position, geometry, moveStack);
}

void generateMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side) {
  if (side == WHITE) generateSide<WHITE>(position, geometry, moveStack, 0);
  else generateSide<BLACK>(position, geometry, moveStack, 0);
}

void generateCaptures(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side) {
  if (side == WHITE) generateSide<WHITE>(position, geometry, moveStack, 1);
  else generateSide<BLACK>(position, geometry, moveStack, 1);
}

void generateMovesKnown(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                        bool canJump) {
  if (canJump) generateMoves(position, geometry, moveStack, side);
  else if (side == WHITE) generatePlainSide<WHITE>(position, geometry, moveStack);
  else generatePlainSide<BLACK>(position, geometry, moveStack);
}

void generateCapturesKnown(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                           bool canJump) {
  if (canJump) generateCaptures(position, geometry, moveStack, side);
  else noCapturesFor(moveStack, side == WHITE ? position.whiteList : position.blackList);
}

void generatePieceMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                        int16_t square) {
  if (side == WHITE) generateOne<WHITE>(position, geometry, moveStack, square);
  else generateOne<BLACK>(position, geometry, moveStack, square);
}

void pieceMoves(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t square) {
  moveStack.captureFound = 0;
  moveStack.moveCount = 0;
  position.listCheckTag = 1;
  if (square < 0 || square >= BOARD_CELLS) return;
  int16_t kind = position.board[square];
  if ((kind & position.color) == 0) return;
  moveStack.pieceIndex = position.color == WHITE ? listPosWhite(position, square, kind)
                                                 : listPosBlack(position, square, kind);
  generatePieceMoves(position, geometry, moveStack, position.color, square);
}
