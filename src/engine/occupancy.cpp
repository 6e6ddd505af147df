#include "engine/occupancy.h"
#include <bit>
#include <cstddef>
#include <initializer_list>
#include "engine/evaluate.h"
#include "engine/rank_tables.h"
#include "engine/steps_on_demand.h"
#include "rules/moves.h"

namespace {

SquareSet bitOf(const Geometry& geometry, int16_t square) {
  return square >= 0 && square < BOARD_CELLS ? geometry.bits.squareBit[square] : 0;
}

SquareSet bothOf(const Geometry& geometry, int16_t a, int16_t b) {
  const SquareSet x = bitOf(geometry, a);
  const SquareSet y = bitOf(geometry, b);
  return x && y ? x | y : ~SquareSet{0};
}

void buildPatternMasks(const Geometry& geometry, PatternMasks& m) {
  for (int c = 0; c < 4; ++c) {
    m.anchor[c] = bitOf(geometry, geometry.corners.groups[c].anchor);
    m.intruder[c] = bitOf(geometry, geometry.corners.groups[c].intruder);
    m.mates[c] = bothOf(geometry, geometry.corners.groups[c].mates[0], geometry.corners.groups[c].mates[1]);
  }
  const CornerPair* pairs[2] = {&geometry.corners.bottomPair, &geometry.corners.topPair};
  for (int i = 0; i < 2; ++i) {
    m.pair[i][0] = pairs[i]->set ? bitOf(geometry, pairs[i]->squares[0]) : 0;
    m.pair[i][1] = pairs[i]->set ? bitOf(geometry, pairs[i]->squares[1]) : 0;
  }
  m.trapMan[0] = bitOf(geometry, 31);
  m.trapKing[0] = bitOf(geometry, 33);
  m.trapBack[0] = bitOf(geometry, 13) | bitOf(geometry, 11);
  m.trapMan[1] = bitOf(geometry, 68);
  m.trapKing[1] = bitOf(geometry, 66);
  m.trapBack[1] = bitOf(geometry, 86) | bitOf(geometry, 88);
}

}  // namespace

void Search::buildOccupancy() {
  for (SquareSet& s : bitSets.occupancy) s = 0;
  for (int16_t& s : bitSets.listSlot) s = -1;
  buildBitLayout(geometry);
  for (int i = 0; i < BOARD_CELLS && i <= geometry.lastSquare; ++i) {
    const int16_t code = position.board[i];
    if (geometry.bits.squareBit[i] == 0) continue;
    if (code == EMPTY || (code >= BLACK_MAN && code <= WHITE_KING)) bitSets.occupancy[code] |= geometry.bits.squareBit[i];
  }
  for (const PieceList* list : {&position.whiteList, &position.blackList}) {
    for (int16_t i = 0; i < list->count; ++i) {
      const int16_t square = list->squares[i];
      if (square > 0 && square < BOARD_CELLS) bitSets.listSlot[square] = i;
    }
  }
  buildPatternMasks(geometry, bitSets.patternMasks);
  buildRankTables(bitSets.patternMasks);
}

// Appends the jumps of the piece at list position i on sq, in direction order, for the
// directions whose sets hold its bit; returns the new move count. Without kings only the
// first two directions (the forward pair) can hold a jump.
template <Side SIDE>
inline uint16_t Search::appendJumps(uint16_t n, int16_t sq, int16_t i, SquareSet bit, const JumpSets& j,
                            int directions) {
  StackedMove* const moves = moveStack.moves;
  const PackedMove piece = packedPiece(sq, i);
  for (int d = 0; d < directions; ++d) {
    // Written into the next slot, kept when the bit says so: no branch per direction.
    moves[n + 1] = unpacked(piece | packedOffset(jumpOffsetOf<SIDE>(d)));
    n = static_cast<uint16_t>(n + ((bit & j.toward[d]) != 0));
  }
  return n;
}

// The same listing by walking the whole list, for lists that disagree with the kept
// positions.
template <Side SIDE>
bool Search::listJumpsByList(SquareSet any, const JumpSets& j) {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  uint16_t n = 0;
  int16_t last = moveStack.pieceIndex;
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t sq = list.squares[i];
    if (sq == 0) continue;
    last = i;
    const SquareSet bit = geometry.bits.squareBit[sq];
    if (!(bit & any)) continue;
    n = appendJumps<SIDE>(n, sq, i, bit, j, 4);
  }
  moveStack.moveCount = n;
  moveStack.captureFound = 1;
  moveStack.pieceIndex = last;
  return true;
}

template <Side SIDE, bool LAST_INDEX>
[[gnu::hot]] bool Search::listJumpsInOrder(const JumpSets& j, bool kings) {
  const SquareSet any = j.toward[0] | j.toward[1] | j.toward[2] | j.toward[3];
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  // The jumping pieces in list order: their positions, found from their bits, as the bits
  // of a set of positions (a list holds fewer than 64 entries).
  static_assert(PIECE_LIST_SIZE < 64);
  uint64_t slots = 0;
  for (SquareSet rest = any; rest != 0; rest &= rest - 1) {
    const int16_t sq = geometry.bits.squareOfBit[std::countr_zero(rest)];
    const int16_t i = bitSets.listSlot[sq];
    if (static_cast<uint16_t>(i) >= static_cast<uint16_t>(list.count) || list.squares[i] != sq) {
      return listJumpsByList<SIDE>(any, j);
    }
    slots |= uint64_t{1} << i;
  }
  uint16_t n = 0;
  for (; slots != 0; slots &= slots - 1) {
    const int16_t i = static_cast<int16_t>(std::countr_zero(slots));
    const int16_t sq = list.squares[i];
    n = appendJumps<SIDE>(n, sq, i, geometry.bits.squareBit[sq], j, kings ? 4 : 2);
  }
  moveStack.moveCount = n;
  moveStack.captureFound = 1;
  if (LAST_INDEX) moveStack.pieceIndex = lastLiveEntry(list);
  return true;
}

// The listing by walking the whole list: each step is written into the next slot and kept
// only when its bit says it is possible, so there is no branch on which piece can move
// which way; a hole (square 0, whose bit is 0) offers nothing. Without KINGS the side has
// none, and only the forward pair is offered. The counts are kept full width and the
// list position is carried already shifted into its field.
template <Side SIDE, bool KINGS>
uint16_t Search::listStepsByList(const StepSets& t, StackedMove* __restrict moves) {
  const PieceList& list = SIDE == WHITE ? position.whiteList : position.blackList;
  // The list is read through locals: the stores into the move lists cannot change it.
  const uint16_t* __restrict squares = reinterpret_cast<const uint16_t*>(list.squares);
  const std::size_t count = list.count > 0 ? static_cast<std::size_t>(list.count) : 0;
  const PackedMove nextIndex = packedPiece(0, 1);
  PackedMove index = 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i, index += nextIndex) {
    const uint16_t sq = squares[i];
    const SquareSet bit = geometry.bits.squareBit[sq];
    const PackedMove piece = index | sq;
    const auto offer = [&](int d) {
      moves[n + 1] = unpacked(piece | t.offset[d]);
      n += (bit & t.step[d]) != 0;
    };
    offer(0);
    offer(1);
    if (KINGS && (bit & t.kings)) {
      offer(2);
      offer(3);
    }
  }
  return static_cast<uint16_t>(n);
}

template <Side SIDE>
[[gnu::hot]] uint16_t Search::listStepsOf(const StepSets& t, StackedMove* moves) {
  return t.kings ? listStepsByList<SIDE, true>(t, moves) : listStepsByList<SIDE, false>(t, moves);
}

template uint16_t Search::listStepsOf<WHITE>(const StepSets&, StackedMove*);
template uint16_t Search::listStepsOf<BLACK>(const StepSets&, StackedMove*);

template <Side SIDE, bool LAST_INDEX>
void Search::listPlainMovesOf() {
  moveStack.moveCount = listStepsOf<SIDE>(stepSetsOf<SIDE>(), moveStack.moves);
  if (LAST_INDEX) moveStack.pieceIndex = lastLiveEntry(SIDE == WHITE ? position.whiteList : position.blackList);
}

template void Search::listPlainMovesOf<WHITE, false>();
template void Search::listPlainMovesOf<BLACK, false>();

void Search::listPlainMoves(Side side) {
  if (side == WHITE) listPlainMovesOf<WHITE, true>();
  else listPlainMovesOf<BLACK, true>();
}

template bool Search::listJumpsInOrder<WHITE, false>(const JumpSets&, bool);
template bool Search::listJumpsInOrder<BLACK, false>(const JumpSets&, bool);

bool Search::listJumps(Side side) {
  return side == WHITE ? listJumpsOf<WHITE, true>() : listJumpsOf<BLACK, true>();
}
