#include "engine/occupancy.h"
#include <bit>
#include <initializer_list>
#include "engine/evaluate.h"
#include "rules/moves.h"

BitSets bitSets;

namespace {

SquareSet bitOf(int16_t square) { return square >= 0 && square < BOARD_CELLS ? squareBit[square] : 0; }

SquareSet bothOf(int16_t a, int16_t b) {
  const SquareSet x = bitOf(a);
  const SquareSet y = bitOf(b);
  return x && y ? x | y : ~SquareSet{0};
}

void buildPatternMasks() {
  PatternMasks& m = patternMasks;
  for (int c = 0; c < 4; ++c) {
    m.anchor[c] = bitOf(cornerGroups[c].anchor);
    m.intruder[c] = bitOf(cornerGroups[c].intruder);
    m.mates[c] = bothOf(cornerGroups[c].mates[0], cornerGroups[c].mates[1]);
  }
  const CornerPair* pairs[2] = {&bottomPair, &topPair};
  for (int i = 0; i < 2; ++i) {
    m.pair[i][0] = pairs[i]->set ? bitOf(pairs[i]->squares[0]) : 0;
    m.pair[i][1] = pairs[i]->set ? bitOf(pairs[i]->squares[1]) : 0;
  }
  m.trapMan[0] = bitOf(31);
  m.trapKing[0] = bitOf(33);
  m.trapBack[0] = bitOf(13) | bitOf(11);
  m.trapMan[1] = bitOf(68);
  m.trapKing[1] = bitOf(66);
  m.trapBack[1] = bitOf(86) | bitOf(88);
}

}  // namespace

void buildOccupancy() {
  for (SquareSet& s : occupancy) s = 0;
  for (int16_t& s : listSlot) s = -1;
  buildBitLayout();
  for (int i = 0; i < BOARD_CELLS && i <= lastSquare; ++i) {
    const int16_t code = board[i];
    if (squareBit[i] == 0) continue;
    if (code == EMPTY || (code >= BLACK_MAN && code <= WHITE_KING)) occupancy[code] |= squareBit[i];
  }
  for (const PieceList* list : {&whiteList, &blackList}) {
    for (int16_t i = 0; i < list->count; ++i) {
      const int16_t square = list->squares[i];
      if (square > 0 && square < BOARD_CELLS) listSlot[square] = i;
    }
  }
  buildPatternMasks();
}

namespace {

// Appends the jumps of the piece at list position i on sq, in direction order, for the
// directions whose sets hold its bit; returns the new move count. Without kings only the
// first two directions (the forward pair) can hold a jump.
inline uint16_t appendJumps(uint16_t n, int16_t sq, int16_t i, SquareSet bit, const JumpSets& j,
                            int directions) {
  StackedMove* const moves = stackedMoves;
  const PackedMove piece = packedPiece(sq, i);
  for (int d = 0; d < directions; ++d) {
    // Written into the next slot, kept when the bit says so: no branch per direction.
    moves[n + 1] = unpacked(piece | packedOffset(j.offsets[d]));
    n = static_cast<uint16_t>(n + ((bit & j.toward[d]) != 0));
  }
  return n;
}

// The same listing by walking the whole list, for lists that disagree with the kept
// positions.
template <int16_t SIDE>
bool listJumpsByList(SquareSet any, const JumpSets& j) {
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  uint16_t n = 0;
  int16_t last = pieceIndex;
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t sq = list.squares[i];
    if (sq == 0) continue;
    last = i;
    const SquareSet bit = squareBit[sq];
    if (!(bit & any)) continue;
    n = appendJumps(n, sq, i, bit, j, 4);
  }
  moveCount = n;
  captureFound = 1;
  pieceIndex = last;
  return true;
}

}  // namespace

template <int16_t SIDE>
bool listJumpsInOrder(const JumpSets& j, bool kings) {
  const SquareSet any = j.toward[0] | j.toward[1] | j.toward[2] | j.toward[3];
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  // The jumping pieces in list order: their positions, found from their bits.
  int16_t order[64];
  int found = 0;
  for (SquareSet rest = any; rest != 0; rest &= rest - 1) {
    const int16_t sq = squareOfBit[std::countr_zero(rest)];
    const int16_t i = listSlot[sq];
    if (i < 0 || i >= list.count || list.squares[i] != sq) return listJumpsByList<SIDE>(any, j);
    int f = found++;
    for (; f > 0 && order[f - 1] > i; --f) order[f] = order[f - 1];
    order[f] = i;
  }
  uint16_t n = 0;
  for (int f = 0; f < found; ++f) {
    const int16_t i = order[f];
    const int16_t sq = list.squares[i];
    n = appendJumps(n, sq, i, squareBit[sq], j, kings ? 4 : 2);
  }
  moveCount = n;
  captureFound = 1;
  pieceIndex = lastLiveEntry(list);
  return true;
}

template <int16_t SIDE>
void listPlainMovesOf() {
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet men = occupancy[SIDE];
  const SquareSet kings = occupancy[SIDE + 1];
  const SquareSet pieces = men | kings;
  // The pieces whose step each way lands on an empty square, in the generators' direction
  // order: the side's forward pair for every piece, then the backward pair for kings.
  // Down the board the bit index rises: by the short shift to the left, the long one to
  // the right.
  const SquareSet downLeft = empty >> shortShift, downRight = empty >> longShift;
  const SquareSet upLeft = empty << longShift, upRight = empty << shortShift;
  const SquareSet step0 = pieces & (SIDE == WHITE ? downLeft : upLeft);
  const SquareSet step1 = pieces & (SIDE == WHITE ? downRight : upRight);
  const SquareSet step2 = kings & (SIDE == WHITE ? upLeft : downLeft);
  const SquareSet step3 = kings & (SIDE == WHITE ? upRight : downRight);
  const PackedMove offset0 = packedOffset(SIDE == WHITE ? stepDownLeft : stepUpLeft);
  const PackedMove offset1 = packedOffset(SIDE == WHITE ? stepDownRight : stepUpRight);
  const PackedMove offset2 = packedOffset(SIDE == WHITE ? stepUpLeft : stepDownLeft);
  const PackedMove offset3 = packedOffset(SIDE == WHITE ? stepUpRight : stepDownRight);
  // The list is read through locals: the stores into the move lists cannot change it.
  StackedMove* __restrict moves = stackedMoves;
  const int16_t* __restrict squares = list.squares;
  const int16_t count = list.count;
  uint16_t n = 0;
  int16_t last = pieceIndex;
  // Each step is written into the next slot and kept only when its bit says it is
  // possible: no branch on which piece can move which way.
  const auto offer = [&](PackedMove move, bool possible) {
    moves[n + 1] = unpacked(move);
    n = static_cast<uint16_t>(n + possible);
  };
  for (int16_t i = 0; i < count; ++i) {
    // A hole (square 0, whose bit is 0) offers nothing either.
    const int16_t sq = squares[i];
    last = sq != 0 ? i : last;
    const SquareSet bit = squareBit[sq];
    const PackedMove piece = packedPiece(sq, i);
    offer(piece | offset0, (bit & step0) != 0);
    offer(piece | offset1, (bit & step1) != 0);
    if (bit & kings) {
      offer(piece | offset2, (bit & step2) != 0);
      offer(piece | offset3, (bit & step3) != 0);
    }
  }
  moveCount = n;
  pieceIndex = last;
}

template void listPlainMovesOf<WHITE>();
template void listPlainMovesOf<BLACK>();

void listPlainMoves(int16_t side) {
  if (side == WHITE) listPlainMovesOf<WHITE>();
  else listPlainMovesOf<BLACK>();
}

template bool listJumpsInOrder<WHITE>(const JumpSets&, bool);
template bool listJumpsInOrder<BLACK>(const JumpSets&, bool);

bool listJumps(int16_t side) {
  return side == WHITE ? listJumpsOf<WHITE>() : listJumpsOf<BLACK>();
}
