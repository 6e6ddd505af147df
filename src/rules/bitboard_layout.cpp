/*
 * Gives each playable square of the padded board its bit in a 64-bit set, walking the cells from
 * the lowest index up. The first playable square found becomes bit 0 and the others are counted
 * from it. The results are shared globals, so they describe one geometry at a time and must be
 * rebuilt when it changes.
 */
#include "rules/bitboard_layout.h"

SquareSet squareBit[BOARD_CELLS];
int16_t squareOfBit[64];
unsigned shortShift;
unsigned longShift;
bool occupancyUsable;
SquareSet playableSquares;
SquareSet whiteCrownSquares;
SquareSet blackCrownSquares;

namespace {

// From the geometry rather than the cells, so a position under edit or in mid-search
// cannot change the layout.
bool isPlayable(int index) {
  const int row = index / stride;
  const int column = index % stride;
  return row >= 1 && row <= gameVariant.height && column >= 1 && column <= gameVariant.width &&
         (row + column) % 2 != gameVariant.corner;
}

}  // namespace

void buildBitLayout() {
  for (SquareSet& b : squareBit) b = 0;
  playableSquares = 0;
  whiteCrownSquares = 0;
  blackCrownSquares = 0;
  const int rowStride = stride | 1;
  shortShift = static_cast<unsigned>((rowStride - 1) / 2);
  longShift = static_cast<unsigned>((rowStride + 1) / 2);
  occupancyUsable = true;
  int base = -1;
  for (int i = 0; i < BOARD_CELLS && i <= lastSquare; ++i) {
    if (!isPlayable(i)) continue;
    // With width 8, stride 10 becomes 11: if row 1, column 1 is the base at 12, row 2, column 2 is
    // cell 24 and bit 6, one longShift away.
    const int cell = (i / stride) * rowStride + i % stride;
    if (base < 0) base = cell;
    const int bit = (cell - base) / 2;
    if ((cell - base) % 2 != 0 || bit >= 64) {
      occupancyUsable = false;
      continue;
    }
    squareBit[i] = SquareSet{1} << bit;
    squareOfBit[bit] = static_cast<int16_t>(i);
    playableSquares |= squareBit[i];
    const int row = i / stride;
    if (row == gameVariant.height) whiteCrownSquares |= squareBit[i];
    if (row == 1) blackCrownSquares |= squareBit[i];
  }
}
