// Placeholder until the computer turn lands: the computer makes no move yet.
#include "game/computer_turn.h"

void computerTurn() {}
void showBestLineState() {}
