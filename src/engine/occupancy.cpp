#include "engine/occupancy.h"

SquareSet occupancy[6];
SquareSet squareBit[BOARD_CELLS];
bool occupancyUsable;

void buildOccupancy() {
  for (SquareSet& s : occupancy) s = 0;
  for (SquareSet& b : squareBit) b = 0;
  const int base = stride + 1;   // row 1, column 1
  occupancyUsable = true;
  for (int i = 0; i < BOARD_CELLS && i <= lastSquare; ++i) {
    const int16_t code = board[i];
    if (code == OFFBOARD) continue;
    if (i < base || i - base >= 128) {
      occupancyUsable = false;
      continue;
    }
    squareBit[i] = SquareSet{1} << (i - base);
    if (code == EMPTY || (code >= BLACK_MAN && code <= WHITE_KING)) occupancy[code] |= squareBit[i];
  }
}
