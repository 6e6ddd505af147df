// Undo, the stored-game viewer and the start of a new record from the current position.
#pragma once
#include <cstdint>

extern char gameFileName[13];   // typed after "View:", at most 12 characters

void makeStartPosition();
void saveStartPosition();
void replayRecord(int16_t show);   // 0 rebuilds silently, 1 is the step-by-step viewer
void undoMove();
int16_t loadGameFile();            // 1 when a game was loaded
