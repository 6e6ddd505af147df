#include "rules/bitboard_layout.h"
#include "rules/board.h"

void buildBitLayout(Geometry& geometry) {
  for (SquareSet& b : geometry.bits.squareBit) b = 0;
  geometry.bits.playableSquares = 0;
  geometry.bits.whiteCrownSquares = 0;
  geometry.bits.blackCrownSquares = 0;
  const int rowStride = geometry.stride | 1;
  geometry.bits.shortShift = shortShiftOf(rowStride);
  geometry.bits.longShift = longShiftOf(rowStride);
  geometry.bits.occupancyUsable = true;
  int base = -1;
  // The playable squares by rising index: numbers run from the highest index down. From
  // the geometry rather than the cells, so a position under edit or in mid-search cannot
  // change the layout.
  for (int16_t n = geometry.playableCount; n >= 1; --n) {
    const int i = geometry.numberToSquare[n];
    const int cell = (i / geometry.stride) * rowStride + i % geometry.stride;
    if (base < 0) base = cell;
    const int bit = (cell - base) / 2;
    if ((cell - base) % 2 != 0 || bit >= SQUARE_SET_BITS) {
      geometry.bits.occupancyUsable = false;
      continue;
    }
    geometry.bits.squareBit[i] = SquareSet{1} << bit;
    geometry.bits.squareOfBit[bit] = static_cast<int16_t>(i);
    geometry.bits.playableSquares |= geometry.bits.squareBit[i];
    const int row = i / geometry.stride;
    if (row == geometry.rows()) geometry.bits.whiteCrownSquares |= geometry.bits.squareBit[i];
    if (row == 1) geometry.bits.blackCrownSquares |= geometry.bits.squareBit[i];
  }
}
