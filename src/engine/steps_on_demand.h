// The plain moves of a node inside the tree, counted from the bit sets and listed only when
// a second one is wanted: most such nodes are cut off by their first move, and their lists
// are then never written.
#pragma once
#include <bit>
#include <cstdint>
#include <utility>
#include "engine/occupancy.h"
#include "rules/board.h"
#include "rules/moves.h"

// The steps of SIDE in the generators' order (StepSets), from the search's bit sets.
template <Side SIDE>
[[gnu::always_inline]] inline StepSets Search::stepSetsOf() const {
  const SquareSet empty = bitSets.occupancy[EMPTY];
  const SquareSet kings = bitSets.occupancy[SIDE + 1];
  const SquareSet pieces = bitSets.occupancy[SIDE] | kings;
  // The squares whose neighbour that way is empty.
  const Diagonals d = geometry.bits.diagonals();
  const SquareSet downLeft = d.upRight(empty), downRight = d.upLeft(empty);
  const SquareSet upLeft = d.downRight(empty), upRight = d.downLeft(empty);
  StepSets t;
  t.step[0] = pieces & (SIDE == WHITE ? downLeft : upLeft);
  t.step[1] = pieces & (SIDE == WHITE ? downRight : upRight);
  t.step[2] = kings & (SIDE == WHITE ? upLeft : downLeft);
  t.step[3] = kings & (SIDE == WHITE ? upRight : downRight);
  t.offset[0] = packedOffset(SIDE == WHITE ? geometry.stepDownLeft : geometry.stepUpLeft);
  t.offset[1] = packedOffset(SIDE == WHITE ? geometry.stepDownRight : geometry.stepUpRight);
  t.offset[2] = packedOffset(SIDE == WHITE ? geometry.stepUpLeft : geometry.stepDownLeft);
  t.offset[3] = packedOffset(SIDE == WHITE ? geometry.stepUpRight : geometry.stepDownRight);
  t.kings = kings;
  return t;
}

// The first of those steps, found without listing the others; one from square 0 when the
// list offers none.
template <Side SIDE>
[[gnu::always_inline]] inline StackedMove Search::firstStep(const StepSets& t) const {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  const SquareSet any = t.step[0] | t.step[1] | t.step[2] | t.step[3];
  for (int16_t entry = 0; entry < list.count; ++entry) {
    const int16_t sq = list.squares[entry];
    const SquareSet bit = geometry.bits.squareBit[sq];
    if (!(bit & any)) continue;
    const int way = (bit & t.step[0]) ? 0 : (bit & t.step[1]) ? 1 : (bit & t.step[2]) ? 2 : 3;
    return unpacked(packedPiece(sq, entry) | t.offset[way]);
  }
  return StackedMove{0, 0, 0, 0};
}

// The step `from` + `offset` of SIDE's piece if the sets offer it, with the piece's list
// entry; false when they do not, or when no entry of the list holds the square.
template <Side SIDE>
[[gnu::always_inline]] inline bool Search::offeredStep(const StepSets& t, int16_t from, int16_t offset, StackedMove& step) const {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  if (from <= 0 || from >= BOARD_CELLS) return false;
  const SquareSet bit = geometry.bits.squareBit[from];
  const PackedMove wanted = packedOffset(offset);
  // Without a branch per way: whether the killer is offered is hard to foresee.
  bool offered = false;
  for (int way = 0; way < 4; ++way) offered |= (t.offset[way] == wanted) & ((bit & t.step[way]) != 0);
  if (!offered) return false;
  int16_t entry = bitSets.listSlot[from];
  if (static_cast<uint16_t>(entry) >= static_cast<uint16_t>(list.count) || list.squares[entry] != from) {
    // A kept position that disagrees: the list's own first entry on the square.
    for (entry = 0; entry < list.count && list.squares[entry] != from; ++entry) {
    }
    if (entry == list.count) return false;
  }
  step = StackedMove{from, offset, 0, entry};
  return true;
}

// The steps of a node in the order the search tries them, listed only once a second one is
// wanted: most nodes deep in the tree are cut off by their first. With a killer among them
// the order is the one its promotion and one pick leave (the killer first, the first step
// in its place), else list order. The sets are the node's, taken before its first move.
// Step k is asked for once, k = 1, 2, ... in turn.
template <Side SIDE>
class StepsOnDemand {
 public:
  // `list`: the node's list window; `killer`: whether `step` (from offeredStep) comes first.
  // The sets are read where they are, and must outlive this. Each step is asked of the
  // search whose position the sets are of.
  StepsOnDemand(const StepSets& t, StackedMove* list, uint16_t count, bool killer, StackedMove step)
      : sets_(t), list_(list), count_(count), killer_(killer), step_(step) {}

  // Step k; one from square 0 when the list offers fewer than the sets' count.
  [[gnu::always_inline]] StackedMove next(Search& search, uint16_t k) {
    if (k == 1) return killer_ ? step_ : search.firstStep<SIDE>(sets_);
    if (k == 2 && !listAll(search)) return StackedMove{0, 0, 0, 0};
    return list_[k];
  }

 private:
  bool listAll(Search& search) {
    if (search.listStepsOf<SIDE>(sets_, list_) != count_) return false;
    if (!killer_) return true;
    for (uint16_t at = 1; at <= count_; ++at) {
      if (list_[at].from == step_.from && list_[at].offset == step_.offset) {
        std::swap(list_[1], list_[at]);
        return true;
      }
    }
    return false;
  }

  const StepSets& sets_;
  StackedMove* list_;
  uint16_t count_;
  bool killer_;
  StackedMove step_;
};
