/*
 * Prints the first square without a separator, so squares must hold at least one entry.
 */
#include "turn_text.h"

#include <cstdio>

#include "rules/board.h"

void printTurnText(const Geometry& geometry, const int16_t* squares, int16_t count, int16_t capture) {
  std::printf("%d", geometry.squareNumber[squares[0]]);
  for (int16_t i = 1; i < count; ++i) std::printf("%c%d", capture ? 'x' : '-', geometry.squareNumber[squares[i]]);
}
