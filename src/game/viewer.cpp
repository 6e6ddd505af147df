// Placeholder until undo and the game viewer land: these commands do nothing yet.
#include "game/viewer.h"

char gameFileName[13];

void makeStartPosition() {}
void saveStartPosition() {}
void replayRecord(int16_t) {}
void undoMove() {}
int16_t loadGameFile() { return 0; }
