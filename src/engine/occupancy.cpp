#include "engine/occupancy.h"
#include <bit>
#include <initializer_list>
#include "engine/evaluate.h"
#include "rules/moves.h"

SquareSet occupancy[6];
int16_t listSlot[BOARD_CELLS];
PatternMasks patternMasks;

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

// The pieces of `from` that can jump over a piece of `over` onto an empty square, in each
// direction: down the board the bit index rises.
struct Toward {
  SquareSet downLeft, downRight, upLeft, upRight;
};

inline Toward jumpers(SquareSet from, SquareSet over, SquareSet empty) {
  const unsigned s = shortShift;
  const unsigned l = longShift;
  return {from & ((over & (empty >> s)) >> s), from & ((over & (empty >> l)) >> l),
          from & ((over & (empty << l)) << l), from & ((over & (empty << s)) << s)};
}

// Appends the jumps of the piece at list position i on sq, in direction order, for the
// directions whose sets hold its bit; returns the new move count.
inline uint16_t appendJumps(uint16_t n, int16_t sq, int16_t i, SquareSet bit, const SquareSet* toward,
                            const int16_t* offsets) {
  for (int j = 0; j < 4; ++j) {
    if (!(bit & toward[j])) continue;
    ++n;
    brd[n] = sq;
    dir[n] = offsets[j];
    score[n] = 0;
    inx[n] = i;
  }
  return n;
}

// The last entry that still holds a piece, as the whole-side generators leave pieceIndex.
inline int16_t lastLiveEntry(const PieceList& list) {
  for (int16_t i = static_cast<int16_t>(list.count - 1); i >= 0; --i) {
    if (list.squares[i] != 0) return i;
  }
  return pieceIndex;
}

// The same listing by walking the whole list, for lists that disagree with the kept
// positions.
template <int16_t SIDE>
bool listJumpsByList(SquareSet any, const SquareSet* toward, const int16_t* offsets) {
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  uint16_t n = 0;
  int16_t last = pieceIndex;
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t sq = list.squares[i];
    if (sq == 0) continue;
    last = i;
    const SquareSet bit = squareBit[sq];
    if (!(bit & any)) continue;
    n = appendJumps(n, sq, i, bit, toward, offsets);
  }
  moveCount = n;
  captureFound = 1;
  pieceIndex = last;
  return true;
}

}  // namespace

template <int16_t SIDE>
bool listJumpsOf() {
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet theirMen = occupancy[6 - SIDE];
  const Toward k = jumpers(occupancy[SIDE + 1], theirMen | occupancy[7 - SIDE], empty);
  const Toward m = jumpers(occupancy[SIDE], theirMen, empty);
  // The generators' direction order: the side's forward pair first, then the backward pair;
  // men jump forward only.
  SquareSet toward[4];
  int16_t offsets[4];
  if constexpr (SIDE == WHITE) {
    toward[0] = k.downLeft | m.downLeft;  offsets[0] = jumpDownLeft;
    toward[1] = k.downRight | m.downRight; offsets[1] = jumpDownRight;
    toward[2] = k.upLeft;                 offsets[2] = jumpUpLeft;
    toward[3] = k.upRight;                offsets[3] = jumpUpRight;
  } else {
    toward[0] = k.upLeft | m.upLeft;       offsets[0] = jumpUpLeft;
    toward[1] = k.upRight | m.upRight;     offsets[1] = jumpUpRight;
    toward[2] = k.downLeft;                offsets[2] = jumpDownLeft;
    toward[3] = k.downRight;               offsets[3] = jumpDownRight;
  }
  const SquareSet any = toward[0] | toward[1] | toward[2] | toward[3];
  if (!any) return false;
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  if ((any & (any - 1)) == 0) {
    // One jumping piece, the usual case: no ordering needed.
    const int16_t sq = squareOfBit[std::countr_zero(any)];
    const int16_t i = listSlot[sq];
    if (i < 0 || i >= list.count || list.squares[i] != sq) return listJumpsByList<SIDE>(any, toward, offsets);
    moveCount = appendJumps(0, sq, i, any, toward, offsets);
    captureFound = 1;
    pieceIndex = lastLiveEntry(list);
    return true;
  }
  // The jumping pieces in list order: their positions, found from their bits.
  int16_t order[64];
  int found = 0;
  for (SquareSet rest = any; rest != 0; rest &= rest - 1) {
    const int16_t sq = squareOfBit[std::countr_zero(rest)];
    const int16_t i = listSlot[sq];
    if (i < 0 || i >= list.count || list.squares[i] != sq) return listJumpsByList<SIDE>(any, toward, offsets);
    int j = found++;
    for (; j > 0 && order[j - 1] > i; --j) order[j] = order[j - 1];
    order[j] = i;
  }
  uint16_t n = 0;
  for (int f = 0; f < found; ++f) {
    const int16_t i = order[f];
    const int16_t sq = list.squares[i];
    n = appendJumps(n, sq, i, squareBit[sq], toward, offsets);
  }
  moveCount = n;
  captureFound = 1;
  pieceIndex = lastLiveEntry(list);
  return true;
}

namespace {

// One step into the next slot, kept only when the square is empty, as the generators do.
inline uint16_t addStep(uint16_t n, int16_t from, int16_t step, int16_t index) {
  brd[n + 1] = from;
  dir[n + 1] = step;
  score[n + 1] = 0;
  inx[n + 1] = index;
  return static_cast<uint16_t>(n + (board[from + step] == EMPTY));
}

}  // namespace

template <int16_t SIDE>
void listPlainMovesOf() {
  const PieceList& list = SIDE == WHITE ? whiteList : blackList;
  const SquareSet empty = occupancy[EMPTY];
  const SquareSet down = (empty >> shortShift) | (empty >> longShift);
  const SquareSet up = (empty << shortShift) | (empty << longShift);
  const SquareSet movable = (occupancy[SIDE] & (SIDE == WHITE ? down : up)) | (occupancy[SIDE + 1] & (down | up));
  const int16_t forward0 = SIDE == WHITE ? stepDownLeft : stepUpLeft;
  const int16_t forward1 = SIDE == WHITE ? stepDownRight : stepUpRight;
  const int16_t back0 = SIDE == WHITE ? stepUpLeft : stepDownLeft;
  const int16_t back1 = SIDE == WHITE ? stepUpRight : stepDownRight;
  uint16_t n = 0;
  int16_t last = pieceIndex;
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t sq = list.squares[i];
    if (sq == 0) continue;
    last = i;
    if (!(squareBit[sq] & movable)) continue;
    n = addStep(n, sq, forward0, i);
    n = addStep(n, sq, forward1, i);
    if (board[sq] != SIDE) {
      n = addStep(n, sq, back0, i);
      n = addStep(n, sq, back1, i);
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

template bool listJumpsOf<WHITE>();
template bool listJumpsOf<BLACK>();

bool listJumps(int16_t side) {
  return side == WHITE ? listJumpsOf<WHITE>() : listJumpsOf<BLACK>();
}
