/*
 * Counts the leaves under each root turn by playing the turn straight onto the board array and
 * running the chosen walk one ply shallower. forEachTurn hands its turns to a callback that copies
 * them into a vector, so the loop owns its list. Board and color are saved once and put back after
 * every walk, before the visitor is called.
 */
#include "rules/perft_divide.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "rules/board.h"

namespace {

struct Turn {
  int16_t squares[TURN_SQUARES_MAX];
  int16_t count;
  int16_t capture;
};

void collectTurn(const int16_t* squares, int16_t count, int16_t capture, void* context) {
  Turn turn{};
  std::copy(squares, squares + count, turn.squares);
  turn.count = count;
  turn.capture = capture;
  static_cast<std::vector<Turn>*>(context)->push_back(turn);
}

}  // namespace

void playTurnSquares(Position& position, const Geometry& geometry, const int16_t* squares, int16_t count, int16_t capture) {
  const int16_t from = squares[0];
  const int16_t to = squares[count - 1];
  const int16_t mover = position.board[from];
  // Emptied before the landing square is written, so a capture that circles back to its start
  // keeps the mover.
  position.board[from] = EMPTY;
  if (capture) {
    // The jumped square is the midpoint of two landings: a jump from index 20 to 40 clears 30.
    for (int16_t i = 1; i < count; ++i) position.board[(squares[i - 1] + squares[i]) / 2] = EMPTY;
  }
  // Bit 0 marks a king. Only the last square is tested, so passing over the crowning row in
  // mid-capture does not crown.
  const bool crowned = (mover & 1) == 0 && geometry.promotionRow[to];
  position.board[to] = crowned ? static_cast<int16_t>(mover | 1) : mover;
}

void perftDivide(Position& position, Geometry& geometry, MoveStack& moveStack, int16_t depth, PerftWalk walk,
                 DivideVisitor visit, void* context) {
  // The turns are listed first: the walks below reuse the lists and the move stack.
  std::vector<Turn> turns;
  forEachTurn(position, geometry, moveStack, collectTurn, &turns);
  Board saved;
  std::copy(std::begin(position.board), std::end(position.board), saved);
  const Side side = position.color;
  for (const Turn& turn : turns) {
    playTurnSquares(position, geometry, turn.squares, turn.count, turn.capture);
    position.color = opponent(side);
    // At depth 1 the walk gets 0, the position just after the root turn.
    const auto below = static_cast<int16_t>(depth - 1);
    const int64_t leaves = walk == PerftWalk::LISTS ? perftByLists(position, geometry, moveStack, below)
                                                       : perft(position, geometry, moveStack, below);
    std::copy(std::begin(saved), std::end(saved), position.board);
    position.color = side;
    visit(turn.squares, turn.count, turn.capture, leaves, context);
  }
}
