// Move generation under the Italian rules: men move and capture forward only, a man may
// not capture a king, kings step one square in all four directions, capturing is
// compulsory. Allocation-free: everything is written into the shared move stack.
#include "rules/moves.h"

int16_t brdStack[MOVE_STACK_CELLS];
int16_t dirStack[MOVE_STACK_CELLS];
int16_t scoreStack[MOVE_STACK_CELLS];
int16_t inxStack[MOVE_STACK_CELLS];
int16_t capValueStack[MOVE_STACK_CELLS];

int16_t* brd = brdStack;
int16_t* dir = dirStack;
int16_t* score = scoreStack;
int16_t* inx = inxStack;
int16_t* capValue = capValueStack;

uint16_t moveCount;
int16_t captureFound;
int16_t pieceIndex;

uint16_t cply;
uint16_t cmove;
int16_t xbrd;
int16_t xindex;

void resetMoveStack() {
  brd = brdStack;
  dir = dirStack;
  score = scoreStack;
  inx = inxStack;
  capValue = capValueStack;
}

namespace {

// The generation state held in locals while one generator runs, so the stores into the
// list do not force the globals to be reloaded.
struct Generation {
  int16_t* b;
  int16_t* d;
  int16_t* s;
  int16_t* x;
  uint16_t n;
  int16_t capture;
  int16_t steps[4];   // the side's forward pair first, then the backward pair

  inline void append(int16_t from, int16_t offset, int16_t index) {
    ++n;
    b[n] = from;
    d[n] = offset;
    s[n] = 0;
    x[n] = index;
  }
};

template <int16_t SIDE>
Generation beginGeneration() {
  Generation g{brd, dir, score, inx, moveCount, captureFound, {}};
  if constexpr (SIDE == WHITE) {
    g.steps[0] = stepDownLeft; g.steps[1] = stepDownRight;
    g.steps[2] = stepUpLeft;   g.steps[3] = stepUpRight;
  } else {
    g.steps[0] = stepUpLeft;   g.steps[1] = stepUpRight;
    g.steps[2] = stepDownLeft; g.steps[3] = stepDownRight;
  }
  return g;
}

inline void endGeneration(const Generation& g) {
  moveCount = g.n;
  captureFound = g.capture;
}

// One direction: a plain step unless a jump has been found somewhere, else a jump over a
// piece this one may take onto an empty square. The far cell is read only after the near
// one held an opponent, so the one-cell border is enough.
template <int16_t SIDE, bool KING>
inline void tryDirection(Generation& g, int16_t from, int16_t step, int16_t index) {
  constexpr int16_t OPPONENT = 6 - SIDE;
  int16_t near = board[from + step];
  if (near == EMPTY) {
    if (!g.capture) g.append(from, step, index);
    return;
  }
  bool mayTake = KING ? (near & OPPONENT) != 0 : near == OPPONENT;
  if (!mayTake || board[from + 2 * step] != EMPTY) return;
  if (!g.capture) {
    g.capture = 1;
    g.n = 0;   // the plain moves listed so far give way to the jump
  }
  g.append(from, static_cast<int16_t>(2 * step), index);
}

template <int16_t SIDE>
inline void addPieceMoves(Generation& g, int16_t from, int16_t index) {
  if (board[from] == SIDE) {
    tryDirection<SIDE, false>(g, from, g.steps[0], index);
    tryDirection<SIDE, false>(g, from, g.steps[1], index);
  } else {
    for (int16_t step : g.steps) tryDirection<SIDE, true>(g, from, step, index);
  }
}

template <int16_t SIDE>
void generateSide(int16_t captureOnly) {
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  if (captureOnly) captureFound = 1;
  moveCount = 0;
  Generation g = beginGeneration<SIDE>();
  int16_t last = pieceIndex;
  for (uint16_t i = 0; i < static_cast<uint16_t>(list.count); ++i) {
    int16_t sq = list.squares[i];
    if (sq == 0) continue;   // captured inside the search
    last = static_cast<int16_t>(i);
    addPieceMoves<SIDE>(g, sq, last);
  }
  pieceIndex = last;
  endGeneration(g);
}

template <int16_t SIDE>
void generateOne(int16_t square) {
  Generation g = beginGeneration<SIDE>();
  addPieceMoves<SIDE>(g, square, pieceIndex);
  endGeneration(g);
}

}  // namespace

void generateMoves(int16_t side) {
  if (side == WHITE) generateSide<WHITE>(0);
  else generateSide<BLACK>(0);
}

void generateCaptures(int16_t side) {
  if (side == WHITE) generateSide<WHITE>(1);
  else generateSide<BLACK>(1);
}

void generatePieceMoves(int16_t side, int16_t square) {
  if (side == WHITE) generateOne<WHITE>(square);
  else generateOne<BLACK>(square);
}

void pieceMoves(int16_t square) {
  captureFound = 0;
  moveCount = 0;
  listCheckTag = 1;
  if (square < 0 || square >= BOARD_CELLS) return;
  int16_t kind = board[square];
  if ((kind & color) == 0) return;
  pieceIndex = color == WHITE ? listPosWhite(square, kind) : listPosBlack(square, kind);
  generatePieceMoves(color, square);
}
