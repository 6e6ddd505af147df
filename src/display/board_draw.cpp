// Placeholder until board drawing lands.
#include "display/board_draw.h"

int16_t boardInverted = 1;

void drawSquare(int16_t, int16_t) {}
void redrawBoard() {}
